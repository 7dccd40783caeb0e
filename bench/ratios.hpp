// The ratios the benchmark program prints after a run: a measured benchmark against a baseline
// benchmark of the same run, or against a fixed target when no baseline benchmark applies.
#pragma once

#include <string>
#include <vector>

namespace ui::bench {

struct Ratio {
  std::string label;
  std::string measured;  // benchmark run name
  std::string baseline;  // benchmark run name, or empty to compare with target_ns
  double target_ns = 0;
};

std::vector<Ratio> ratios();

}  // namespace ui::bench

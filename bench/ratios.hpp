// The ratios the benchmark program prints after a run: a measured benchmark against a baseline
// benchmark of the same run, or against a fixed figure when no baseline benchmark applies (a
// target, or an anchor recorded elsewhere).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ui::bench {

struct Ratio {
  Ratio(std::string label_, std::string measured_, std::string baseline_, double target_ = 0,
        std::string minus_ = {}, double per_ = 1)
      : label(std::move(label_)),
        measured(std::move(measured_)),
        baseline(std::move(baseline_)),
        target(target_),
        minus(std::move(minus_)),
        per(per_) {}

  std::string label;
  // Benchmark run names: the time of one iteration in ns, or "RUN:COUNTER" for a counter.
  std::string measured;
  std::string baseline;  // empty: compare with `target`
  double target = 0;
  // Subtracted from the measured figure before scaling (a run of the same unit), when given.
  std::string minus;
  // Divides the measured figure (after `minus`): the items one iteration handles.
  double per = 1;
};

std::vector<Ratio> ratios();

}  // namespace ui::bench

// The size of a control tree, by which benchmarks give their figures per control.
#pragma once

#include <cstddef>

#include "runtime/instance/control.hpp"

namespace ui::bench {

// The instantiation benchmarks' screen: 1 root + 24 rows of 1 + 20 cells. The ratio table gives
// those benchmarks' figures per control by it.
inline constexpr int kInstanceScreenControls = 1 + 24 * (1 + 20);

// The number of controls in the tree under `c`, itself included.
inline std::size_t count(const Control& c) {
  std::size_t n = 1;
  for (const auto& child : c.children()) n += count(*child);
  return n;
}

}  // namespace ui::bench

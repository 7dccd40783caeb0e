// The size of a control tree, by which benchmarks give their figures per control.
#pragma once

#include <cstddef>

#include "runtime/instance/control.hpp"

namespace ui::bench {

// The number of controls in the tree under `c`, itself included.
inline std::size_t count(const Control& c) {
  std::size_t n = 1;
  for (const auto& child : c.children()) n += count(*child);
  return n;
}

}  // namespace ui::bench

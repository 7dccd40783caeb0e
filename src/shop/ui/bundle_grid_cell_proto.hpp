// The slot of a bundle in a category's grid.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

// A bundle's slot in its category's grid: CELL_WIDTH by CELL_HEIGHT points on the dark box,
// exposing its scope (`item`, the bundle, and the `category` around it) to what its second call
// adds, the cell. Reads no props.
inline constexpr double CELL_WIDTH = 300;
inline constexpr double CELL_HEIGHT = 380;
Node cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shop

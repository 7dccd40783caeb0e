// One award of a trophy-road row: the award item record `item`, drawn on the row's `color`.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::trophy_road {

inline constexpr double AWARD_CELL_WIDTH = 150;

// "award", AWARD_CELL_WIDTH wide and as high as the row, tagged `item.name`: a background in
// `color`; "title", `item.title` in REGULAR on one line across the top; "thumbnail", the award's
// picture from the thumbnail factory (currency amounts shown) in the rest; and the received mark
// at the top right while `item.received` is true.
Node auto_placeholder();

}  // namespace ui::lobby::trophy_road

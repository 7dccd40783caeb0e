// The corner ribbon of a discount text: a red triangle beside a red box holding the text.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::shop {

// A row as wide as its two parts and as high as the taller: a 0xD83328FF triangle 10 points wide
// filling the half of its box at `align`'s corner (an Alignment of LEFT or RIGHT with TOP or
// BOTTOM; RIGHT | BOTTOM when not given), its full vertical side against a box of the same colour
// holding `value` in REGULAR_BOLD white, centred, 5 points in at the sides and 1.5 at top and
// bottom. The row runs right to left for the left corners, so that the triangle stands on the
// corner's side; an `align` that is no corner keeps the triangle's room empty.
Node discount(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::shop

// Pieces the square map markers share (no prototype of its own).
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::battle::map {

// A white square on the marker itself and, 2 points in from every side, a square of the state
// variable `color`: as a plain list to splice into the marker.
Value bordered_square();

// A child filling the marker with `text` centred in the battle face set at size 10.
Node marker_caption(const Value& text);

}  // namespace ui::battle::map

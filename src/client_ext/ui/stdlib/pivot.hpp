// Pivot point: the point about which a control scales and rotates.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A "Pivot" component. `pivot` is a 2D vector of fractions of the control's size: the caller's
// `pivot` when it holds, else (`x_value` or `value` or 0, `y_value` or `value` or 0). When either
// axis is live the two resolved axes stay as `x_value` and `y_value` in place of `pivot`.
// `respect_in_layout` (flag: the pivot counts in the layout) is handed on when present.
Node Pivot(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

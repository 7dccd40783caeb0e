// Scale transform about the control's pivot point.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A "Scale" component. `scale` is a 2D vector of factors (a negative factor mirrors that axis):
// the caller's `scale` when it holds, else (`x_value` or `value` or 1, `y_value` or `value` or 1).
// When either axis is live the two resolved axes stay as `x_value` and `y_value` in place of
// `scale`.
Node Scale(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

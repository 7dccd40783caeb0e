// Content alignment: where a control's own picture or text sits inside its rectangle.
#pragma once

#include "runtime/values/enums/layout.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// An "Align" component whose `align` is the caller's `align` (Alignment flags, or a live value),
// or left and top.
Node Align(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

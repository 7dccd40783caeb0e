// Keyboard focus requests.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// `auto_focus` true takes the keyboard focus when the control is shown; `request_focus` and
// `request_blur` (flags or live bindings) ask for the focus or give it up. Each is handed on only
// when given.
Node Focus(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

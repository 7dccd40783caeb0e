// `control`: the base of every control of the system.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// The control kind and its control component, the first positional entry of every control.
const Node& control_kind_root();
const Node& control_component();

// A new control node holding only the control component. Its props are read by nobody: callers
// that pass some get the same node as those that pass none.
Node control(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

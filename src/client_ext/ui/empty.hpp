// The null prototype "client_ext.ui.empty": a bare control, for child factories whose data names
// no cell. It binds nothing, so it fits any data context.
#pragma once

#include "runtime/values/node.hpp"

namespace ui {

// A control named "empty" with nothing but what every control has.
Node empty_prototype();

}  // namespace ui

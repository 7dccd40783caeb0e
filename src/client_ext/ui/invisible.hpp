// The null prototype "client_ext.ui.invisible": a hidden control, for child factories that meet a
// kind they have no cell for. It binds nothing, so it fits any data context.
#pragma once

#include "runtime/values/node.hpp"

namespace ui {

// A control named "invisible" whose visibility switch is off.
Node invisible_prototype();

}  // namespace ui

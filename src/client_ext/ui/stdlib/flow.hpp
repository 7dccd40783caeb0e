// Mountpoints: the places the flow machine fills with screens, found by the mountpoint's name.
#pragma once

#include "runtime/values/enums.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// A mountpoint named `name`, filled in the inject mode `inject_mode` (a FlowViewInjectMode
// member); without one the flow machine's default applies.
Node FlowViewHolder(const Record& props = {}, const Site& site = Site::current());

// A control holding only that mountpoint. The control gets no name here: callers name it in the
// second call, and the flow machine finds the mountpoint by its own name either way.
Node flow_view_holder(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

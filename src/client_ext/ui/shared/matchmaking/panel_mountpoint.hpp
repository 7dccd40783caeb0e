// The lobby root's holder for the matchmaking panel.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::matchmaking {

// A control "matchmaking_panel_holder" filling the root that holds the matchmaking panel
// prototype, which shows itself while a search runs. Reads no props.
Node panel_mountpoint(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::matchmaking

// The matchmaking panel "client_ext.ui.shared.matchmaking.panel": a bar at the top of the lobby
// carrying the matchmaking widget, with its leave button, while a search runs, the flow state
// "Home" has an active child state and "Squads" is not active.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared::matchmaking {

inline constexpr std::string_view PANEL_KEY = "client_ext.ui.shared.matchmaking.panel";

Node panel();

}  // namespace ui::shared::matchmaking

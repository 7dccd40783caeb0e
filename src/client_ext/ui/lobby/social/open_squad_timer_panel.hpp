// The small panel at the top of the lobby that shows, while the player's squad is open and has a
// free place, how long it has been looking for players.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view OPEN_SQUAD_TIMER_PANEL_KEY =
    "client_ext.ui.lobby.social.open_squad_timer_panel";
inline constexpr std::string_view OPEN_SQUAD_TIMER_ICON =
    "/client_ext/sprites/lobby/in-battle-icon.sprite";

// "open_squad_timer": 0x222222FF, 300 wide and as high as its content, centred horizontally 5
// points below the top edge plus the top safe-area inset, over "squad_view" (as `squad`); shown
// while the player is in a squad that is not closed and has fewer members than places. It holds
// the boxed timer widget of tr "squad_players_search" with the in-battle icon, the whole seconds
// of `squad.openedTime` (milliseconds, cut down) and the state "animate" ("stop" once closed).
Node open_squad_timer_panel();

}  // namespace ui::lobby::social

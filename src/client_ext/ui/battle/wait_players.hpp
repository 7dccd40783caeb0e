// The wait-for-players screen "client_ext.ui.battle.wait_players": while the flow state
// "WaitPlayers" is active, a framed box in the upper part of the battle screen with the
// translated label above the waiting time, opening sideways as it comes up.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::wait_players {

inline constexpr std::string_view WAIT_PLAYERS_KEY = "client_ext.ui.battle.wait_players";

// A column "wait_players" filling its parent, 30 from its top, binding `battle` and `flow`, and
// holding the timer box "wait_timer" 250 from the top at the horizontal centre.
Node wait_players();

}  // namespace ui::battle::wait_players

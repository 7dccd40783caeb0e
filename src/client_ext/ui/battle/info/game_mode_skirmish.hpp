// "client_ext.ui.battle.info.game_mode_skirmish": the score view of round modes, read in the info
// panel's contexts: each team's player icons over its round marks against the round timer (the
// player's team on the left), the target round count under the timer, the row of flags and the
// notice of a flag that became active.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view GAME_MODE_SKIRMISH_KEY =
    "client_ext.ui.battle.info.game_mode_skirmish";

Node game_mode_skirmish();

}  // namespace ui::battle::info

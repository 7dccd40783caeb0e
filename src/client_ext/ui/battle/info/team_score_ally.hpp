// "client_ext.ui.battle.info.team_score_ally": the player's side's score in a blue box, pulsing
// when the player's side scores. Reads the team info selector's `team_score`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view TEAM_SCORE_ALLY_KEY = "client_ext.ui.battle.info.team_score_ally";

Node team_score_ally();

}  // namespace ui::battle::info

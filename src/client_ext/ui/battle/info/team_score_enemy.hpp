// "client_ext.ui.battle.info.team_score_enemy": the other side's score in a red box. Reads the
// team info selector's `team_score`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view TEAM_SCORE_ENEMY_KEY =
    "client_ext.ui.battle.info.team_score_enemy";

Node team_score_enemy();

}  // namespace ui::battle::info

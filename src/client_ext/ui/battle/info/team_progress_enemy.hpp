// "client_ext.ui.battle.info.team_progress_enemy": the other side as a red bar right of the
// round timer, filling from its left edge. Reads what the ally bar reads.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view TEAM_PROGRESS_ENEMY_KEY =
    "client_ext.ui.battle.info.team_progress_enemy";

Node team_progress_enemy();

}  // namespace ui::battle::info

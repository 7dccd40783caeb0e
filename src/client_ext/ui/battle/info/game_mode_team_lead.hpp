// "client_ext.ui.battle.info.game_mode_team_lead": the score view of the team-lead mode, the
// capture point view with the team-lead panel below its rows.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view GAME_MODE_TEAM_LEAD_KEY =
    "client_ext.ui.battle.info.game_mode_team_lead";

Node game_mode_team_lead();

}  // namespace ui::battle::info

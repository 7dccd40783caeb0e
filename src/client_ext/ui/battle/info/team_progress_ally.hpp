// "client_ext.ui.battle.info.team_progress_ally": the player's side as a blue bar left of the
// round timer, filling from its right edge, its text pulsing when the player's side scores.
// Reads the team info selector's `team_score`, `profit_score`, `profit_visible` and
// `winning_score`; a `winning_score` of 0 leaves the bar empty.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view TEAM_PROGRESS_ALLY_KEY =
    "client_ext.ui.battle.info.team_progress_ally";
inline constexpr std::string_view SCORE_NOTIFICATION_EVENT = "ScoreNotificationEvent";

// The share of the winning score that `score` (a name in scope) stands for: 0 while the winning
// score is not above 0, so a match without one shows an empty bar.
std::string share_of_winning(std::string_view score);

Node team_progress_ally();

}  // namespace ui::battle::info

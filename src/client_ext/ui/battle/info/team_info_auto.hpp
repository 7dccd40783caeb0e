// The team info selector: one side's score as the mode shows it, a bar ("progress"), a box
// ("score") or nothing (any other `team_info`), for the player's side when `ally` holds.
//
//   team_info_auto({{"ally", true}, {"team_info", bind("battle.team_info")},
//                   {"team_score", bind("battle.ally_score")}, {"winning_score", 100},
//                   {"score_event", "ScoreNotificationEvent"}})
//
// A control "team_info_auto", centred vertically and as large as its largest child, putting
// `ally`, `game_mode`, `team_info`, `team_score`, `profit_score`, `profit_visible`,
// `winning_score` and `score_event` (literals or live bindings) in scope of the widget it holds,
// which it swaps whenever `team_info` or `ally` changes.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::info {

Node team_info_auto(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::info

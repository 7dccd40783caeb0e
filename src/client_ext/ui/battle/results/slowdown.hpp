// The end-of-round overlay "client_ext.ui.battle.results.slowdown": what the battle shows over
// the world when a round or the whole battle has ended. Its root "battle_results_dialog" (tag
// the same) fills its parent and reads the battle world's BattleResultsSingleComponent
// (`results`), ScoreSingleComponent (`scores`), BattleStateInfoSingleComponent (`battle`) and
// RoundInfoSingleComponent (`round_info`) live; it keeps nothing of its own.
//
// Both forms are built; `round_max_count` decides which one shows:
// - "multi_round_slowdown" (more than one round): the service button at the HUD layout's
//   "service" place, and the stripe "central_stripe", which takes every tap on it: the latest
//   round's headline and end reason, or that the teams switch sides, or that the battle is over
//   (the stripe's first holder, "hidden" before its first state), over the round scores, the
//   target ("target_label") and one round icon per round record ("rounds").
// - "single_round_slowdown" (one round or none): the victory banner over the team scores, both
//   playing their entrances.
//
// The battle's result (tie, else win when the winning team is the player's, else lose) colours
// the scores; the front block shows the winner's score (the player's team's on a tie), the back
// block the score of `team_with_lowest_score`. It sends only "battle.service": the service
// button's click (with the click sound), and Esc or Back, which the button takes with the
// keyboard focus while it shows (to the owner, without a sound).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::results {

inline constexpr std::string_view SLOWDOWN_KEY = "client_ext.ui.battle.results.slowdown";
inline constexpr std::string_view SLOWDOWN_TAG = "battle_results_dialog";
inline constexpr std::string_view SWITCH_SIDES_ANIMATION =
    "/client_ext/ui/battle/results/slowdown_switch_sides.act";

Node slowdown();

}  // namespace ui::battle::results

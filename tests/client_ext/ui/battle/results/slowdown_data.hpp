// Client data of a battle at the end of a round, for the end-of-round overlay's tests: five
// rounds, the player's team "blue" leading "red" 2 to 1 after the third, won by the player's
// team; the target is 3.
#pragma once

namespace ui::results_test {

// Parsed and loaded before the overlay opens, this is the starting case that tests alter path by
// path, so a value changed here shifts each test that does not override it. `round_index` counts
// from zero: 2 is the third round and 4 the last of five. With 2 of 3 wins, a round still to come
// and no side switch, the stripe announces a regular round. `round_scores` feed the stripe,
// `team_scores` the single-round form. The entries of `all_rounds` yield the icon states win,
// lose, win, none, none, and an object with `$callable` or `$enum` stands for a function or an
// enum member by name.
inline constexpr const char* kRoundEnd = R"({
  "worlds": {"BattleWorld": {"singles": {
    "HudConfigSingleComponent": {
      "get_size": {"$callable": "hud.get_size"},
      "get_color": {"$callable": "hud.get_color"},
      "layout_descr": {"controls": {"service": {
          "size": [80, 80], "color": [1, 1, 1, 1],
          "x_anchor": {"$enum": "PositionAnchor.TRAILING"},
          "y_anchor": {"$enum": "PositionAnchor.LEADING"}}}},
      "layout_state": {"controls": {"service": {"position": [20, 20]}}}},
    "BattleResultsSingleComponent": {"is_tie": false, "winning_team": "blue"},
    "ScoreSingleComponent": {
      "get_round_score_int": {"$callable": "scores.get_round_score_int"},
      "get_team_score_int": {"$callable": "scores.get_team_score_int"},
      "round_scores": {"blue": 2, "red": 1},
      "team_scores": {"blue": 140, "red": 95},
      "winning_round_score": 3},
    "BattleStateInfoSingleComponent": {"round_max_count": 5, "round_index": 2,
                                       "player_team_id": "blue", "team_with_lowest_score": "red"},
    "RoundInfoSingleComponent": {
      "max_team_score": 2, "target_score": 3, "latest_round_switch_side": false,
      "latest_round_winning_team": "blue", "latest_round_end_reason_str": "Base captured",
      "all_rounds": [
        {"is_played": true, "is_win": true},
        {"is_played": true, "is_lose": true},
        {"is_played": true, "is_win": true, "is_latest": true},
        {"is_played": false},
        {"is_played": false}]}}}},
  "translations": {
    "battle_round_win": "Round won", "battle_round_lose": "Round lost", "battle_round_tie": "Draw",
    "battle_round_switch_sides": "Switching sides",
    "battle_round_switch_sides_hint": "Your team now defends",
    "skirmish_battle_end": "Battle over", "battle_panel_target_label": "First to {} rounds",
    "battle_results_win_title": "Victory", "battle_results_lose_title": "Defeat",
    "battle_results_tie_title": "Draw"}
})";

}  // namespace ui::results_test

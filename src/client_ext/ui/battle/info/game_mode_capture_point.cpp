/*
 * Assembles the score view as a column: the score strip with its target label, then two rows
 * repeated over the same `capture_points` list. Nothing here declares a context, so the tree works
 * only under a parent that exposes `battle`, `scores`, `capture_points` and `tutorial`, as the
 * info panel does.
 */
#include "client_ext/ui/battle/info/game_mode_capture_point.hpp"

#include <string>

#include "client_ext/ui/battle/info/active_capture_point.hpp"
#include "client_ext/ui/battle/info/capture_point.hpp"
#include "client_ext/ui/battle/info/team_info_auto.hpp"
#include "client_ext/ui/battle/info/timer.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// The side picks the prefix of the bound field names: `ally` false gives
// `battle.enemy_team_score`, `battle.enemy_team_score_profit` and its `_visible` flag. The game
// mode, its team info and the winning score are the same bindings for both sides. The enemy side
// passes an empty value for `score_event`, so just the player's side names an event.
Node team_info(bool ally) {
  const std::string team = ally ? "player" : "enemy";
  return team_info_auto({
      {"ally", ally},
      {"game_mode", bind("battle.game_mode")},
      {"team_info", bind("battle.game_mode_team_info")},
      {"team_score", bind("battle." + team + "_team_score")},
      {"profit_score", bind("battle." + team + "_team_score_profit")},
      {"profit_visible", bind("battle." + team + "_team_score_profit_visible")},
      {"winning_score", bind("scores.winning_score_int")},
      {"score_event", ally ? Value("ScoreNotificationEvent") : Value()},
  });
}

// Each row walks the whole list without a filter, so whatever tells one point from another is up
// to the cell prototype.
Node points_row(std::string_view name, std::string_view cell) {
  return hbox({{"static_spacing", 10}})({
      {"name", std::string(name)},
      Size({{"children_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      DBForEach({{"expression", expr("capture_points")},
                 {"prototype_key", std::string(cell)},
                 {"recycle_controls", true},
                 {"preload_controls_count", 3}}),
  });
}

}  // namespace

// The second call on the active point row adds a visibility to the finished node, so the tutorial
// overlay hides that row while the first one stays. The target label is twice the timer's width,
// centred under it.
Node game_mode_capture_point() {
  return vbox({{"static_spacing", 10}})({
      {"name", "game_mode_capture_point"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      vbox()({
          {"name", "battle_info"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          hbox()({
              {"name", "scores"},
              Size({{"hchildren_sum", 1}, {"vfixed", S.SCORES_PANEL.HEIGHT}}),
              Anchor({{"hcenter", 0}}),
              team_info(true),
              timer({{"font", S.SCORES_PANEL.TIMER_FONT}}),
              team_info(false),
          }),
          text({{"text",
                 bind(R"(format_tr("battle_panel_target_label", [scores.winning_score_int]))")},
                {"font", S.SCORES_PANEL.TARGET_FONT},
                {"use_fastpath", true},
                {"material_path", MATERIALS.TEXTURE},
                {"shadow_color", COLOR.BLACK_ALPHA_05}})({
              {"name", "target"},
              Size({{"hfixed", 2 * S.SCORES_PANEL.TIMER_WIDTH},
                    {"vfixed", S.SCORES_PANEL.TARGET_HEIGHT}}),
              Anchor({{"hcenter", 0}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
      points_row("capture_info", CAPTURE_POINT_KEY),
      points_row("active_capture_point", ACTIVE_CAPTURE_POINT_KEY)({
          Visibility({{"visible", bind("!tutorial.battle_game_mode_overlay")}}),
      }),
  });
}

namespace {
// The panel finds its score view through the name in `battle.game_mode_view_module`, so the key
// must match the name given there.
const PrototypeRegistration registration{GAME_MODE_CAPTURE_POINT_KEY, &game_mode_capture_point};
}

}  // namespace ui::battle::info

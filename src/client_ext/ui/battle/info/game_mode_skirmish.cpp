/*
 * Lays out the round view as a column: the team bars either side of the timer, the flag row and
 * the slot for the flag notice. The avatars, round marks, flags and notice are made from prototype
 * keys, so their cells must be registered under those keys. The contexts it reads come from the
 * info panel.
 */
#include "client_ext/ui/battle/info/game_mode_skirmish.hpp"

#include <string>

#include "client_ext/ui/battle/info/flag.hpp"
#include "client_ext/ui/battle/info/flag_activated_notification.hpp"
#include "client_ext/ui/battle/info/player_icon.hpp"
#include "client_ext/ui/battle/info/round_icon.hpp"
#include "client_ext/ui/battle/info/timer.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// Shared by the flag row and the flag notice, which hide together under the class selection or the
// tutorial overlay; the team bars and timer stay.
constexpr const char* kUncovered =
    "!classes.selection_active && !tutorial.battle_game_mode_overlay";

// The row is as wide as its cells, so `edge` decides which side of the column a shorter row clings
// to.
Node bar(std::string_view name, double spacing, const Record& edge, const std::string& list,
         std::string_view cell) {
  return hbox({{"static_spacing", spacing}})({
      {"name", std::string(name)},
      Size({{"children_sum", 1}, {"vmax_child", 1}}),
      Anchor(edge),
      DBForEach({{"expression", expr(list)}, {"prototype_key", std::string(cell)}}),
  });
}

// Both bars lean against the timer: the player's team's to their right edge, the enemy's to
// their left.
Node team_bar(bool ally) {
  // For the player's team the lists are `round_info.teammate_avatars` and
  // `round_info.teammate_wins`. Three avatars of 46 with gaps of 3 take 144 and five marks of 18
  // take 90, so the marks leave 54 free on the side away from the timer.
  const Record edge = ally ? Record{{"right", 0}} : Record{{"left", 0}};
  const std::string team = ally ? "teammate" : "enemy";
  return vbox({{"static_spacing", 3}})({
      {"name", "team_bar"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      bar("player_bar", 3, edge, "round_info." + team + "_avatars", PLAYER_ICON_KEY),
      bar("rounds_bar", 0, edge, "round_info." + team + "_wins", ROUND_ICON_KEY),
  });
}

// Zero width keeps the spacer from affecting the centre column, which is as wide as its widest
// child.
Node spacer() {
  return control()({Size({{"hfixed", 0}, {"vfixed", 10}})});
}

// The target here counts rounds, from `scores.winning_round_score`, where the capture point view
// shows a score.
Node centre() {
  return vbox()({
      {"name", "centre"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      spacer(),
      timer({{"font", fonts.H1_BOLD_BATTLE}})({Anchor({{"hcenter", 0}})}),
      spacer(),
      text({{"text",
             bind(R"(format_tr("battle_panel_target_label", [scores.winning_round_score]))")},
            {"font", S.SCORES_PANEL.TARGET_FONT},
            {"use_fastpath", true},
            {"material_path", MATERIALS.TEXTURE},
            {"shadow_color", COLOR.BLACK_ALPHA_05}})({
          {"name", "target"},
          Size({{"hfixed", S.SCORES_PANEL.TIMER_WIDTH}, {"vfixed", 20}}),
          Anchor({{"hcenter", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

// The notice slot holds at most one child and takes its size from it.
Node game_mode_skirmish_prototype() {
  return vbox({{"static_spacing", 10}})({
      {"name", "battle_stats_panel"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      vbox()({
          {"name", "battle_info"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          hbox()({
              {"name", "teams"},
              Size({{"children_sum", 1}, {"vmax_child", 1}}),
              Anchor({{"hcenter", 0}}),
              team_bar(true),
              centre(),
              team_bar(false),
          }),
      }),
      hbox({{"static_spacing", 10}})({
          {"name", "flag"},
          Size({{"children_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind(kUncovered)}}),
          DBForEach({{"expression", expr("capture_points")},
                     {"prototype_key", std::string(FLAG_KEY)},
                     {"recycle_controls", true},
                     {"preload_controls_count", 3}}),
      }),
      control()({
          {"name", "flag_notification"},
          Size({{"max_child", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind(kUncovered)}}),
          EventRepeater({{"event_type", "HardPointActivatedEvent"},
                         {"prototype_key", std::string(FLAG_ACTIVATED_KEY)},
                         {"max_children", 1}}),
      }),
  });
}

const PrototypeRegistration registration{GAME_MODE_SKIRMISH_KEY, &game_mode_skirmish_prototype};

}  // namespace

Node game_mode_skirmish() {
  return game_mode_skirmish_prototype();
}

}  // namespace ui::battle::info

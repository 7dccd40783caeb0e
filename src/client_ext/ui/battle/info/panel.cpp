/*
 * Builds the status column and the data contexts that its pieces bind to by name. The score view
 * is chosen at run time from the battle state and reads the same contexts, so renaming one here
 * breaks bindings in other files. The column's own visibility gates everything in it, and several
 * pieces add narrower conditions.
 */
#include "client_ext/ui/battle/info/panel.hpp"

#include <string>

#include "client_ext/ui/battle/info/game_mode_info.hpp"
#include "client_ext/ui/battle/info/invulnerability_timer.hpp"
#include "client_ext/ui/battle/info/prebattle_timer.hpp"
#include "client_ext/ui/battle/info/respawn_in_next_round_notification.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// Covers components of the battle world; `tutorial` lives in the "Flow" world and is therefore
// written out in full. Named entries of `extra` are added after the common ones, and positional
// entries are not copied.
Node battle_context(std::string_view name, std::string_view type, Record extra = {}) {
  Record props{{"name", std::string(name)},
               {"world_name", "BattleWorld"},
               {"component_type", std::string(type)}};
  for (const auto& [key, value] : extra.named()) props.set(key, value);
  return DBComponentGroup(props);
}

// Adds the anchor to a finished node, so the pieces need not know that they stand in a centred
// column.
Node centred(Node piece) {
  return piece({Anchor({{"hcenter", 0}})});
}

}  // namespace

// `player` is limited to entities with `SelfComponent` and indexed by number, which is why the
// description reads `player[0]`. A class selection hides the whole column only while
// `first_selection` also holds; during a later one the column stays and pieces test
// `selection_active` themselves. The pre-battle timer needs `before_battle` true while the column
// needs `before_countdown` false, so it shows where both hold. The next-round notice is picked for
// a death when, say, `round_max_count` is 3 and respawn is not allowed.
Node panel() {
  return vbox({{"static_spacing", 10}})({
      {"name", "battle_stats_panel"},
      Size({{"fill", 1}}),
      Position({{"vleading", S.SCORES_PANEL.TOP_OFFSET}}),
      battle_context("scores", "ScoreSingleComponent"),
      battle_context("battle", "BattleStateInfoSingleComponent"),
      battle_context("classes", "ClassSelectionSingleComponent"),
      DBComponentGroup({{"name", "tutorial"},
                        {"world_name", "Flow"},
                        {"component_type", "TutorialModelSingleComponent"}}),
      battle_context("capture_points", "CapturePointMarkerComponent"),
      battle_context("player", "PlayerInfoComponent",
                     {{"required_components", list("SelfComponent")}, {"numeric_indices", true}}),
      battle_context("round_info", "RoundInfoSingleComponent"),
      // The score view is a prototype of its own, and reads these contexts from here.
      DBContext({{"expose_to_children", true}}),
      Visibility({{"visible", bind("!battle.is_tutorial(battle.client_state) && "
                                   "!battle.before_countdown(battle.client_state) && "
                                   "!(classes.first_selection && classes.selection_active) && "
                                   "battle.player_first_pick")}}),
      centred(control()({
          {"name", "game_mode_view"},
          Size({{"max_child", 1}}),
          DBChildFactory(
              {{"prototype_expression", expr("prototype(battle.game_mode_view_module)")}}),
      })),
      centred(game_mode_info()({
          {"name", "game_mode_info"},
          Visibility({{"visible", bind("!classes.selection_active && classes.first_selection && "
                                       "player[0].invulnerability_visible && "
                                       "!tutorial.battle_game_mode_overlay")}}),
      })),
      centred(invulnerability_timer({})({{"name", "invulnerability_timer"}})),
      centred(prebattle_timer({})),
      centred(control()({
          {"name", "next_round_notification"},
          Size({{"max_child", 1}}),
          EventRepeater(
              {{"event_type", "PlayerDeadEvent"},
               {"prototype_key",
                bind("if battle.round_max_count > 1 && !battle.respawn_allowed then "
                     "prototype(\"" +
                     std::string(RESPAWN_IN_NEXT_ROUND_KEY) + "\") else prototype(\"\")")},
               {"max_children", 1}}),
      })),
  });
}

namespace {
const PrototypeRegistration registration{PANEL_KEY, &panel};
}

}  // namespace ui::battle::info

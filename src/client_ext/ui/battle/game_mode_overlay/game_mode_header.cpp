/*
 * Places the shared game mode card at the top of the screen with live bindings, and registers it
 * under HEADER_KEY. The world contexts added to the card supply the names `battle` and `classes`
 * that its bindings and its visibility condition read.
 */
#include "client_ext/ui/battle/game_mode_overlay/game_mode_header.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

// The three conditions are alternatives. In a tutorial battle the first one fails, yet the card
// still shows while `battle.player_first_pick` is false.
Node game_mode_header() {
  return game_mode({{"thumbnail", bind("battle.game_mode_thumbnail_path")},
                    {"title", bind("tr(battle.game_mode_title)")},
                    {"description", bind("tr(battle.game_mode_description)")}})({
      {"name", "game_mode_header"},
      Anchor({{"top", 30}, {"hcenter", 0}}),
      world_context("battle", "BattleStateInfoSingleComponent"),
      world_context("classes", "ClassSelectionSingleComponent"),
      Visibility({{"visible",
                   bind("(battle.is_tutorial(battle.client_state) == false && "
                        "battle.before_countdown(battle.client_state) == true) || "
                        "(classes.first_selection == true && classes.selection_active == true) || "
                        "battle.player_first_pick == false")}}),
  });
}

namespace {
const PrototypeRegistration registration{HEADER_KEY, &game_mode_header};
}

}  // namespace ui::battle::game_mode_overlay

/*
 * Configures the shared game mode cell for training modes as a single tall card, without the small
 * thumbnail or the info button.
 */
#include "client_ext/ui/lobby/game_mode_selection/training_game_mode_cell.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// The height is 2 * 168 + 5 = 341, which lines up with two rating rows and their gap. `force_on`
// is decided ahead of the locked check, so the look does not depend on the selection.
Node training_game_mode_cell() {
  return game_mode_cell({{"show_big_thumbnail", true}, {"force_on", true}})({
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", TALL_CELL_HEIGHT}}),
      OffscreenPlaceholder({{"prototype_key", TRAINING_GAME_MODE_PLACEHOLDER_KEY}}),
  });
}

namespace {
const PrototypeRegistration registration{TRAINING_GAME_MODE_CELL_KEY, &training_game_mode_cell};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

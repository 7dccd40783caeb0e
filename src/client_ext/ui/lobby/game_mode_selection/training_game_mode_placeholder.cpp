/*
 * Reserves a training cell's room in the flow until the cell itself is needed.
 */
#include "client_ext/ui/lobby/game_mode_selection/training_game_mode_placeholder.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// No break is passed, as the training cell sets no line break hint either; the height must stay
// equal to the cell's.
Node training_game_mode_placeholder() {
  return cell_placeholder(TRAINING_GAME_MODE_CELL_KEY, TALL_CELL_HEIGHT);
}

namespace {
// The training cell names this key as its off-screen placeholder.
const PrototypeRegistration registration{TRAINING_GAME_MODE_PLACEHOLDER_KEY,
                                         &training_game_mode_placeholder};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

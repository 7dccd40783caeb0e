/*
 * Reserves a rating cell's room in the flow until the cell itself is needed.
 */
#include "client_ext/ui/lobby/game_mode_selection/rating_game_mode_placeholder.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// Height and break rule are the same constants and call that the cell uses. Without the break, the
// rows would wrap differently while cells are off screen.
Node rating_game_mode_placeholder() {
  return cell_placeholder(RATING_GAME_MODE_CELL_KEY, RATING_CELL_HEIGHT, rating_row_break());
}

namespace {
// The rating cell refers back to this key, which closes the loop between the two.
const PrototypeRegistration registration{RATING_GAME_MODE_PLACEHOLDER_KEY,
                                         &rating_game_mode_placeholder};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

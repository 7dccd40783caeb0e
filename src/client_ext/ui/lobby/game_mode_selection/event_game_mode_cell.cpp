/*
 * Builds the tall event variant of the shared mode cell, with the big picture switched on, and
 * registers it under its key.
 */
#include "client_ext/ui/lobby/game_mode_selection/event_game_mode_cell.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// The size matches the placeholder's, so swapping one for the other offscreen does not move the
// neighbours.
Node event_game_mode_cell() {
  return game_mode_cell({{"show_big_thumbnail", true}})({
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", TALL_CELL_HEIGHT}}),
      OffscreenPlaceholder({{"prototype_key", EVENT_GAME_MODE_PLACEHOLDER_KEY}}),
  });
}

namespace {
const PrototypeRegistration registration{EVENT_GAME_MODE_CELL_KEY, &event_game_mode_cell};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

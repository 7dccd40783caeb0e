#include "client_ext/ui/lobby/game_mode_selection/event_game_mode_placeholder.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// No row break is passed, so the placeholder carries no flow layout hint.
Node event_game_mode_placeholder() {
  return cell_placeholder(EVENT_GAME_MODE_CELL_KEY, TALL_CELL_HEIGHT);
}

namespace {
const PrototypeRegistration registration{EVENT_GAME_MODE_PLACEHOLDER_KEY,
                                         &event_game_mode_placeholder};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

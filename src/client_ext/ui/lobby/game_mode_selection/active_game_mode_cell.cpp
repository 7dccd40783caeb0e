#include "client_ext/ui/lobby/game_mode_selection/active_game_mode_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

Node active_game_mode_cell() {
  return texture_rect({{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "active_game_mode_cell"},
      // Several modes share the row: each cell takes its part of the free width, never more than
      // a square thumbnail needs.
      Size({{"hfixed", 0},
            {"hmax", ACTIVE_GAME_MODE_THUMBNAIL_SIZE},
            {"vfixed", ACTIVE_GAME_MODE_THUMBNAIL_SIZE}}),
      LinearLayoutHint({{"grow", 1.0}}),
      Anchor({{"vcenter", 0}}),
  });
}

namespace {
const PrototypeRegistration registration{ACTIVE_GAME_MODE_CELL_KEY, &active_game_mode_cell};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

/*
 * Configures the shared game mode cell for rating modes, with every optional part turned on, and
 * gives it the size, row break and placeholder of a two-row flow.
 */
#include "client_ext/ui/lobby/game_mode_selection/rating_game_mode_cell.hpp"

#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// The first call picks the cell's parts, the second adds its layout rules. The break hint is what
// makes two rows: with 5 modes, ceil(5 / 2) = 3, so the row ends after the third cell and two
// cells follow below.
Node rating_game_mode_cell() {
  return game_mode_cell({{"show_big_thumbnail", true},
                         {"show_small_thumbnail", true},
                         {"show_game_mode_description", true}})({
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", RATING_CELL_HEIGHT}}),
      FlowLayoutHint({{"break_after", rating_row_break()}}),
      OffscreenPlaceholder({{"prototype_key", RATING_GAME_MODE_PLACEHOLDER_KEY}}),
  });
}

namespace {
const PrototypeRegistration registration{RATING_GAME_MODE_CELL_KEY, &rating_game_mode_cell};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

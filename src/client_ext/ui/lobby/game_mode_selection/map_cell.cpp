/*
 * Draws one map's picture in a fixed square and lets item.state choose both its tint and whether
 * it is shown. Off screen the cell gives way to the placeholder registered under
 * MAP_PLACEHOLDER_KEY, which names this cell's key in turn.
 */
#include "client_ext/ui/lobby/game_mode_selection/map_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// Each state sets both `visible` and `tint`, since the two are read by name below; a new state
// needs both. For "semitransparent" the picture stays visible and is multiplied by white at half
// alpha.
Node map_cell() {
  return control()({
      {"name", "map_cell"},
      Size({{"hfixed", MAP_CELL_SIZE}, {"vfixed", MAP_CELL_SIZE}}),
      StateHolder({
          {"state", bind("item.state")},
          StateList({
              {"visible", StateEntry({{"visible", true}, {"tint", COLOR.WHITE}})},
              {"semitransparent", StateEntry({{"visible", true}, {"tint", COLOR.WHITE_ALPHA_05}})},
              {"invisible", StateEntry({{"visible", false}, {"tint", COLOR.TRANSPARENT_WHITE}})},
          }),
      }),
      Visibility({{"visible", state_var("visible")}}),
      Colorize({{"color", state_var("tint")}}),
      TextureRect({{"sprite", bind("item.thumbnail")}, {"draw_mode", DrawMode.FILL}}),
      OffscreenPlaceholder({{"prototype_key", MAP_PLACEHOLDER_KEY}}),
  });
}

namespace {
// The placeholder asks for the cell by this key, not by calling map_cell.
const PrototypeRegistration registration{MAP_CELL_KEY, &map_cell};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

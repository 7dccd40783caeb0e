/*
 * Fills the shared training cell with a map's picture and caption, and registers the builder by
 * key.
 */
#include "client_ext/ui/lobby/training/map_cell.hpp"

#include "client_ext/ui/lobby/training/cells.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::training {

// Five cells of 150 make a 750-point line, the same as three mode cells of 250; change width and
// count together to keep the two lists aligned.
Node map_cell() {
  return cells::cell(TOGGLE_MAP_EVENT, 150, 5)({
      {"name", "map_cell"},
      VLinearLayout(),
      texture_rect({{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "picture"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint(),
      }),
      cells::caption()({Size({{"hfill", 1}, {"vcontent", 1}})}),
  });
}

namespace {
const PrototypeRegistration registration{MAP_CELL_KEY, &map_cell};
}  // namespace

}  // namespace ui::lobby::training

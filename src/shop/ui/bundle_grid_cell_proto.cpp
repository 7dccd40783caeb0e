/*
 * Builds a fixed-size slot with a box behind its cell; the box fills the slot but ignores layout,
 * so it takes no room there.
 */
#include "shop/ui/bundle_grid_cell_proto.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shop {

Node cell(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "bundle_grid_cell"},
      Size({{"hfixed", CELL_WIDTH}, {"vfixed", CELL_HEIGHT}}),
      DBContext({{"expose_to_children", true}}),
      dark_theme.box()({IgnoreLayout(), Size({{"fill", 1}})}),
  });
}

}  // namespace ui::shop

/*
 * Lays out one shop category from the record `item` and registers the builder under a key, so that
 * a list can create the column by that key. Its own row does the same one level down, building a
 * cell for each record in `item.bundles`.
 */
#include "shop/ui/bundle_category_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_grid_cell.hpp"

namespace ui::shop {

Node bundle_category_cell() {
  // The category is saved as `category` because `item` means a bundle inside the row's cells. The
  // anchor has no height but is still a child of the column, so the title starts 10 points below
  // it.
  return vbox({{"static_spacing", 10}})({
      {"name", "bundle_category_cell"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      AutotestTag(bind(R"(format("bundle_category_{}", [item.key]))")),
      DBContext({{"category", bind("item")}, {"expose_to_children", true}}),
      scroll_anchor({{"id", bind("item.key")}})({
          {"name", "category_anchor"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
      }),
      text({{"text", bind("tr(item.view.title)")},
            {"font", fonts.H2_BOLD},
            {"color", COLOR.WHITE}})({
          {"name", "category_title"},
          AutotestTag(bind(R"(format("bundle_title_{}", [item.key]))")),
          Size({{"content", 1}}),
          MoveToLayer({{"layer", TITLES_LAYER}, {"reset_clip_rect", false}}),
      }),
      hbox({{"static_spacing", 10}})({
          {"name", "bundles"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          DBForEach(
              {{"expression", expr("item.bundles")}, {"prototype_key", BUNDLE_GRID_CELL_KEY}}),
      }),
  });
}

namespace {
// Constructed during static initialisation; it stores the function's address, and no cell is built
// at that point.
const PrototypeRegistration registration{BUNDLE_CATEGORY_CELL_KEY, &bundle_category_cell};
}  // namespace

}  // namespace ui::shop

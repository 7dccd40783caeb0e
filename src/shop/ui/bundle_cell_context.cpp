/*
 * Builds a single data context node that gives the current `item` a second name, `cell_bundle`,
 * for nested cells.
 */
#include "shop/ui/bundle_cell_context.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::shop {

Node bundle_cell_context(const Record&, const Site& site) {
  TraceScope frame(site);
  return DBContext({{"cell_bundle", bind("item")}, {"expose_to_children", true}});
}

}  // namespace ui::shop

/*
 * Fills the fixed-size grid slot with a child factory that tries the category's cell prototype
 * before the bundle's own, and registers the result.
 */
#include "shop/ui/bundle_grid_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_cell_factory.hpp"
#include "shop/ui/bundle_grid_cell_proto.hpp"

namespace ui::shop {

Node bundle_grid_cell() {
  return cell()({first_set_prototype({"category.view.cell_prototype", "item.view.prototype"})});
}

namespace {
const PrototypeRegistration registration{BUNDLE_GRID_CELL_KEY, &bundle_grid_cell};
}  // namespace

}  // namespace ui::shop

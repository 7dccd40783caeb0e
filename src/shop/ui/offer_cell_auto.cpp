/*
 * Wraps the award row factory in a control that takes its row's size, and registers it so that a
 * list can ask for it by prototype key.
 */
#include "shop/ui/offer_cell_auto.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_item_cell_factory.hpp"

namespace ui::shop {

Node offer_cell_auto() {
  return control()({
      {"name", "offer_cell_auto"},
      Size({{"max_child", 1}}),
      DBContext({{"expose_to_children", true}}),
      offer_item_cell_factory(),
  });
}

namespace {
const PrototypeRegistration registration{OFFER_CELL_AUTO_KEY, &offer_cell_auto};
}  // namespace

}  // namespace ui::shop

/*
 * Wraps the dialog's row factory in a control, so that a list can name one prototype key for mixed
 * awards. The control exposes its data context because the rows read `item` themselves.
 */
#include "shop/ui/offer_notification_item_auto.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_notification_item_cell_factory.hpp"

namespace ui::shop {

Node offer_notification_item_auto() {
  return control()({
      {"name", "offer_notification_item_auto"},
      Size({{"max_child", 1}}),
      DBContext({{"expose_to_children", true}}),
      offer_notification_item_cell_factory(),
  });
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_ITEM_AUTO_KEY,
                                         &offer_notification_item_auto};
}  // namespace

}  // namespace ui::shop

/*
 * Maps the kind of an award to the key of the dialog row that shows it, leaving the choice itself
 * to the shared route factory.
 */
#include "shop/ui/offer_notification_item_cell_factory.hpp"

#include "shop/ui/offer_item_cell_factory.hpp"
#include "shop/ui/offer_notification_card_cell.hpp"
#include "shop/ui/offer_notification_chest_cell.hpp"
#include "shop/ui/offer_notification_currency_cell.hpp"
#include "shop/ui/offer_notification_customization_cell.hpp"
#include "shop/ui/offer_notification_item_cell.hpp"

namespace ui::shop {

Node offer_notification_item_cell_factory(const Record&, const Site& site) {
  // A named local, so the caller's site stays in force until the whole return expression is built.
  TraceScope frame(site);
  return offer_route_factory({
      {{"Character", "Weapon"}, OFFER_NOTIFICATION_ITEM_CELL_KEY},
      {{"Currency"}, OFFER_NOTIFICATION_CURRENCY_CELL_KEY},
      {{"Customization", "CustomizedItem"}, OFFER_NOTIFICATION_CUSTOMIZATION_CELL_KEY},
      {{"Cards"}, OFFER_NOTIFICATION_CARD_CELL_KEY},
      {{"Chest"}, OFFER_NOTIFICATION_CHEST_CELL_KEY},
  });
}

}  // namespace ui::shop

/*
 * Builds the offer dialog's card row from the shared item row, giving it its own name and the
 * chest text in place of the default, and registers the builder under its key.
 */
#include "shop/ui/offer_notification_card_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_chest_cell.hpp"
#include "shop/ui/offer_item_cell.hpp"

namespace ui::shop {

Node offer_notification_card_cell() {
  // The item row's look, counted as chests are.
  return offer_item_row({10, 35, 35, fonts.H3}, "card_cell", offer_chest_text());
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_CARD_CELL_KEY,
                                         &offer_notification_card_cell};
}  // namespace

}  // namespace ui::shop

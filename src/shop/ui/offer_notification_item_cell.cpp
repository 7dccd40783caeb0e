/*
 * Builds the offer dialog's row for characters and weapons from the shared item row with larger
 * measures, and registers the builder under its key.
 */
#include "shop/ui/offer_notification_item_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_item_cell.hpp"

namespace ui::shop {

Node offer_notification_item_cell() {
  return offer_item_row({10, 35, 35, fonts.H3});
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_ITEM_CELL_KEY,
                                         &offer_notification_item_cell};
}  // namespace

}  // namespace ui::shop

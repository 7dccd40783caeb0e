/*
 * Builds the offer dialog's chest row by handing larger measures and a font to the shared chest
 * row, and registers the builder under its key.
 */
#include "shop/ui/offer_notification_chest_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_chest_cell.hpp"

namespace ui::shop {

Node offer_notification_chest_cell() {
  return offer_chest_row({10, 35, 35, fonts.H3});
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_CHEST_CELL_KEY,
                                         &offer_notification_chest_cell};
}  // namespace

}  // namespace ui::shop

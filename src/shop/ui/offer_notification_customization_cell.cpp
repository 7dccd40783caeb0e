/*
 * Builds the offer dialog's skin row by passing larger measures to the shared customization row,
 * its icon 35 by 32, and registers the builder under its key.
 */
#include "shop/ui/offer_notification_customization_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_customization_cell.hpp"

namespace ui::shop {

Node offer_notification_customization_cell() {
  return offer_customization_row({10, 35, 32, fonts.H3});
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_CUSTOMIZATION_CELL_KEY,
                                         &offer_notification_customization_cell};
}  // namespace

}  // namespace ui::shop

/*
 * Builds the offer dialog's currency row by binding the currency to the record in scope and taking
 * the amount from the shared helper, so both follow `item`; the builder is registered under its
 * key.
 */
#include "shop/ui/offer_notification_currency_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_currency.hpp"

namespace ui::shop {

Node offer_notification_currency_cell() {
  return offer_currency({{"currency", bind("item.currency")},
                         {"amount", offer_currency_amount()},
                         {"icon_fixed", 35},
                         {"font", fonts.H3}});
}

namespace {
const PrototypeRegistration registration{OFFER_NOTIFICATION_CURRENCY_CELL_KEY,
                                         &offer_notification_currency_cell};
}  // namespace

}  // namespace ui::shop

/*
 * Adapts the shared currency row to a bundle cell and registers it. The second call adds the state
 * holder to the row itself, so `cell_font` resolves without help from the surrounding cell.
 */
#include "shop/ui/offer_currency_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/bundle_cell_state.hpp"
#include "shop/ui/offer_currency.hpp"

namespace ui::shop {

Node offer_currency_cell() {
  return offer_currency({{"currency", bind("item.currency")},
                         {"amount", offer_currency_amount()},
                         {"font", state_var("cell_font")}})({
      bundle_cell_state(),
  });
}

namespace {
const PrototypeRegistration registration{OFFER_CURRENCY_CELL_KEY, &offer_currency_cell};
}  // namespace

}  // namespace ui::shop

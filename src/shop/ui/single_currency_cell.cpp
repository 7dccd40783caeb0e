/*
 * Builds the large currency row from the shared currency builder, passing no fixed icon size, and
 * registers it under its key.
 */
#include "shop/ui/single_currency_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "shop/ui/offer_currency.hpp"

namespace ui::shop {

namespace {
// Designated initializers must follow the order in which `FontSpec` declares its fields.
constexpr FontSpec kBigFont{.face_set = FACE_SET_REGULAR, .size = 40, .bold = true};
}  // namespace

Node single_currency_cell() {
  return offer_currency({{"currency", bind("item.currency")},
                         {"amount", offer_currency_amount()},
                         {"font", kBigFont}});
}

namespace {
const PrototypeRegistration registration{SINGLE_CURRENCY_CELL_KEY, &single_currency_cell};
}  // namespace

}  // namespace ui::shop

// The currency line of an offer: a currency's icon followed by an amount, the building block of
// the offer rows that list what a bundle sells.
//
//   offer_currency({{"currency", bind("item.currency")}, {"amount", bind("item.amountStr")},
//                   {"icon_fixed", 35}})
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::shop {

// A row "currency", 10 points apart, as wide as its two parts and 0.9 of the taller one high:
// "icon_holder" (as large as its icon, vertically centred) holding "icon", the picture of
// `currency` ("silver"; "gold", "keys", "elite_keys" and "challenge" have pictures too, any other
// kind none) drawn aspect-fit, a square of `icon_fixed` points when given, else its sprite's size
// times `icon_scale` (1); then "text", `amount` in `font` (H3) and `font_color` with a shadow of
// black at 0.5, as large as its text and vertically centred.
Node offer_currency(const Record& props = {}, const Site& site = Site::current());

// The amount text of a currency award record `item`: "{:.0fn}" of `from` when it equals `to`,
// else "{:.0fn} - {:.0fn}" of the two ends.
Value offer_currency_amount();

}  // namespace ui::shop

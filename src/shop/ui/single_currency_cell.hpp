// The big currency row of an offer that sells one currency.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view SINGLE_CURRENCY_CELL_KEY = "shop.ui.single_currency_cell";

// `offer_currency` of `item.currency` and the record's amount text, the icon at its sprite's
// size, in the regular face set at 40 points, bold.
Node single_currency_cell();

}  // namespace ui::shop

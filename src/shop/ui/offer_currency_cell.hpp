// The currency row of an offer in a bundle cell, in the cell's own font.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_CURRENCY_CELL_KEY = "shop.ui.offer_currency_cell";

// `offer_currency` of `item.currency` and the record's amount text, the icon at its sprite's
// size, in the `cell_font` of the bundle cell state holder that the row carries itself.
Node offer_currency_cell();

}  // namespace ui::shop

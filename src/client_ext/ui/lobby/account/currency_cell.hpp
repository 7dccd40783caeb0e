// One price of the account screens, meant to be repeated over a list of price records.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view CURRENCY_CELL_KEY = "client_ext.ui.lobby.account.currency_cell";

// "currency_cell", as wide as its display and as high as its slot: the currency display of
// `item.currency` with `item.amount` as "{:.0fn}", vertically centred, in the display's own
// font and icon.
Node currency_cell();

}  // namespace ui::lobby::account

// The subscription cells of the shop's subscriptions list.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view SUBSCRIPTION_CELL_KEY = "shop.ui.subscription_cell";

// The shop kit's subscription cell on a plain colour: black at 0.4, the accent yellow while
// selected.
Node subscription_cell();

}  // namespace ui::shop

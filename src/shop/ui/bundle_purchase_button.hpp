// One purchase option of a bundle sold in several quantities: how many units it buys, its
// discount badge, and a buy button with its price.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view BUNDLE_PURCHASE_BUTTON_KEY = "shop.ui.bundle_purchase_button";

// A column of layout weight 1 (options in a row share its width), for the option `item`
// (`count`, `price`, `currency`, `basePrice`, `baseCurrency`, `discount`, `enabled`, `bundleId`):
// a 30-point line "chest_buy_count" of the count in REGULAR, ACCENT_REGULAR, with the discount
// badge (while `item.discount`) drawn in the buy button; under it the full-width 40-point buy
// button, enabled by `item.enabled`, sending "purchase_bundle" with {bundleId, count} to the owner
// state (the option's own `bundleId`, else the host's `view.bundleId`) and playing BUY. A missing
// or 0 price shows "common_free"; a base price that differs in amount shows crossed out.
Node bundle_purchase_button();

}  // namespace ui::shop

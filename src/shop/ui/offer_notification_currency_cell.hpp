// The offer dialog's currency row: `offer_currency` of `item.currency` and the record's amount
// text, the icon fixed at 35 points, in H3.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_CURRENCY_CELL_KEY =
    "shop.ui.offer_notification_currency_cell";

Node offer_notification_currency_cell();

}  // namespace ui::shop

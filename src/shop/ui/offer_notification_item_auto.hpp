// A list cell of the offer dialog showing its award record `item` as the content row that the
// offer dialog's factory picks.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_ITEM_AUTO_KEY =
    "shop.ui.offer_notification_item_auto";

// A control "offer_notification_item_auto" as large as its row, handing `item` on to it.
Node offer_notification_item_auto();

}  // namespace ui::shop

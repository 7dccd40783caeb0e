// The offer dialog's row of a character or a weapon: the bundle cells' item row, larger (10
// points apart, a 35-point thumbnail, H3).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_ITEM_CELL_KEY =
    "shop.ui.offer_notification_item_cell";

Node offer_notification_item_cell();

}  // namespace ui::shop

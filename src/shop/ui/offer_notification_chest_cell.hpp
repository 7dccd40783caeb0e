// The offer dialog's chest row: the bundle cells' chest row, larger (10 points apart, a 35-point
// icon, H3).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_CHEST_CELL_KEY =
    "shop.ui.offer_notification_chest_cell";

Node offer_notification_chest_cell();

}  // namespace ui::shop

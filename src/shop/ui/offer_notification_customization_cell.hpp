// The offer dialog's skin row: the bundle cells' skin row, larger (10 points apart, a 35 x 32
// icon, H3).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_CUSTOMIZATION_CELL_KEY =
    "shop.ui.offer_notification_customization_cell";

Node offer_notification_customization_cell();

}  // namespace ui::shop

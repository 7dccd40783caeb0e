// A list cell showing its award record `item` as the offer row the offer item cell factory picks.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_CELL_AUTO_KEY = "shop.ui.offer_cell_auto";

// A control "offer_cell_auto" as large as its row, handing `item` on to it.
Node offer_cell_auto();

}  // namespace ui::shop

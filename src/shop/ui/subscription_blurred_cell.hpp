// The subscription cell over the blurred scene.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view SUBSCRIPTION_BLURRED_CELL_KEY =
    "shop.ui.subscription_blurred_cell";

// The shop kit's subscription cell on the additive scene blur: near black, a darker yellow while
// selected.
Node subscription_blurred_cell();

}  // namespace ui::shop

// The shop's side menu: one button per shop category.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view MENU_KEY = "client_ext.ui.lobby.shop.menu";

// The side-menu frame with "bundles_side_menu_view" as `view`, "bundles_selection_view" as
// `selection_view` and the flow component as `flow`, exposed to its buttons; while
// `view.categories` is not empty, a spring and then a column of MENU_ITEM_KEY over them, 2 points
// apart, which the frame's lower filler leaves in the middle of the free height.
Node menu();

}  // namespace ui::lobby::shop

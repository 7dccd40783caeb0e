// One category button of the shop's side menu.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view MENU_ITEM_KEY = "client_ext.ui.lobby.shop.menu_item";

// For the category `item`: "menu_item_tutorial_button", full width, the lesson
// "select_rotable_bundle" (enabled by the funnel; its pop-up only on the "special" row while the
// tutorial flags the lesson) around the side-menu button of the category's icon and title (tag
// `item.key`), selected while "ShopBundles" is active and the category is
// `selection_view.selectedCategory`. A click sends "bundles" with the key and plays TAB_SWITCH.
// The category's shop label lies over the button's left edge.
Node menu_item();

}  // namespace ui::lobby::shop

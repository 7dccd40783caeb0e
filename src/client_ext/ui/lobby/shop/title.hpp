// The shop's header title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view TITLE_KEY = "client_ext.ui.lobby.shop.title";

// The side-menu screen title of "shop_title".
Node title();

}  // namespace ui::lobby::shop

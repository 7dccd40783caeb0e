// The header title of the warehouse's weapons page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view WEAPONS_TITLE_KEY = "client_ext.ui.lobby.warehouse.weapons_title";

// `text_title` of "arsenal_title", translated when shown.
Node weapons_title();

}  // namespace ui::lobby::warehouse

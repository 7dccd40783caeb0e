// The header title of the warehouse's perks page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view PERKS_TITLE_KEY = "client_ext.ui.lobby.warehouse.perks_title";

// `text_title` of "perks_title", translated when shown.
Node perks_title();

}  // namespace ui::lobby::warehouse

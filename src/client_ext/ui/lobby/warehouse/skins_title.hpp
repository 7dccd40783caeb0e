// The header title of the warehouse's skins page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view SKINS_TITLE_KEY = "client_ext.ui.lobby.warehouse.skins_title";

// `text_title` of "skins_title", translated when shown.
Node skins_title();

}  // namespace ui::lobby::warehouse

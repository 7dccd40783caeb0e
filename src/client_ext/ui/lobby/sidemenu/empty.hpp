// The blank side menu: 100 points of nothing beside the leading inset.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::sidemenu {

inline constexpr std::string_view EMPTY_KEY = "client_ext.ui.lobby.sidemenu.empty";
Node empty_prototype();

}  // namespace ui::lobby::sidemenu

// The side menu that takes no room but the leading inset.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::sidemenu {

inline constexpr std::string_view HIDDEN_KEY = "client_ext.ui.lobby.sidemenu.hidden";
Node hidden_prototype();

}  // namespace ui::lobby::sidemenu

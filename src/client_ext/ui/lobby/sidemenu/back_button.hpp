// The back button for the side menu's top slot, beside which the battle-pass lesson points.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::sidemenu {

inline constexpr std::string_view BACK_BUTTON_KEY = "client_ext.ui.lobby.sidemenu.back_button";
Node back_button_prototype();

}  // namespace ui::lobby::sidemenu

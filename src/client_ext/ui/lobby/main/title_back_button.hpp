// The back button for the title's back slot on screens without a side menu: together with its
// spacer as wide as a side menu, so that the title lines up with the screens that have one.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view TITLE_BACK_BUTTON_KEY =
    "client_ext.ui.lobby.main.title_back_button";
Node title_back_button();

}  // namespace ui::lobby::main

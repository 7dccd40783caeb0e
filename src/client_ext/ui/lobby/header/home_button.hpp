// The header's way home, under the three go-home lessons.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view HOME_BUTTON_KEY = "client_ext.ui.lobby.header.home_button";
Node home_button();

}  // namespace ui::lobby::header

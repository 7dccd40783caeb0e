// The header's back button for the title's back slot. On the character screens it opens only
// when the funnel allows leaving them or the lesson asking the player to go back is shown.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view BACK_BUTTON_KEY = "client_ext.ui.lobby.header.back_button";
Node back_button_prototype();

}  // namespace ui::lobby::header

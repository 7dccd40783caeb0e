// The header's settings button, under the lesson that points at it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view SETTINGS_BUTTON_KEY =
    "client_ext.ui.lobby.header.settings_button";
Node settings_button();

}  // namespace ui::lobby::header

// The subscription button for the side menu's top slot: its icon says whether the subscription
// is on, and a sparkle plays while it is not.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view ACCOUNT_BUTTON_KEY = "client_ext.ui.lobby.header.account_button";
Node account_button();

}  // namespace ui::lobby::header

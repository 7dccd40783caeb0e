// The player's currencies in the header, one cell per wallet record of the lobby view.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view CURRENCY_PANEL_KEY = "client_ext.ui.lobby.header.currency_panel";
Node currency_panel();

}  // namespace ui::lobby::header

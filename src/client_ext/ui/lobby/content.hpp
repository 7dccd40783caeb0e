// The lobby's page holder: one mountpoint that keeps the pages injected into it and shows the
// top one, clear of the trailing safe-area inset.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby {

inline constexpr std::string_view CONTENT_KEY = "client_ext.ui.lobby.content";
inline constexpr std::string_view LOBBY_CONTENT_MOUNTPOINT = "lobby_content";

Node content();

}  // namespace ui::lobby

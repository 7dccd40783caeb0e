// The leaderboard's header title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::leaderboard {

inline constexpr std::string_view TITLE_KEY = "client_ext.ui.lobby.leaderboard.title";

// The lobby header's text title reading the translation of "leaderboard", with the back slot.
Node title();

}  // namespace ui::lobby::leaderboard

// The home screen's side menu: the big buttons to the characters, weapons, supply, events,
// social, leaderboard and news screens, with their "new" badges and the lessons that lead a new
// player to the characters, the supply and the friends.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view MENU_KEY = "client_ext.ui.lobby.main.menu";
Node menu();

}  // namespace ui::lobby::main

// The player title: the header title that shows, in place of a screen name, the player's profile
// tile (avatar, name, clan, level) and the trophy-road tile (league, rating, next award, or the
// calibration matches while the player is being placed), each opening its section, after the
// back slot "lobby_back_holder".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view PLAYER_TITLE_KEY = "client_ext.ui.lobby.main.player_title";
// How many characters of the player's name the profile tile shows.
inline constexpr int PLAYER_NAME_LENGTH = 12;
Node player_title();

}  // namespace ui::lobby::main

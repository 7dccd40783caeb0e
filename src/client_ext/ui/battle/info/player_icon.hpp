// "client_ext.ui.battle.info.player_icon": one player of the skirmish view's avatar rows, `item`
// a player record. The frame and background tell disconnected or dead players from the local
// player, teammates, squadmates and enemies; without a picture of the player's own, a status
// picture tells disconnected, unrevealed and dead players apart.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view PLAYER_ICON_KEY = "client_ext.ui.battle.info.player_icon";

Node player_icon();

}  // namespace ui::battle::info

// One chosen game mode in the active game modes button: its thumbnail.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view ACTIVE_GAME_MODE_CELL_KEY =
    "client_ext.ui.lobby.game_mode_selection.active_game_mode_cell";
inline constexpr double ACTIVE_GAME_MODE_THUMBNAIL_SIZE = 45;

// `item.thumbnailPath` fitted with its aspect kept, 45 points high, growing with the row's free
// width up to 45 points, centred vertically.
Node active_game_mode_cell();

}  // namespace ui::lobby::game_mode_selection

// The map strip's cells: a map picture tinted by its availability, and its bare stand-in off
// screen. Both read the map record (`state`, `thumbnail`) as `item`; a map in the state
// "invisible" is hidden and takes no room.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view MAP_CELL_KEY = "client_ext.ui.lobby.game_mode_selection.map_cell";
inline constexpr std::string_view MAP_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.game_mode_selection.map_placeholder";
inline constexpr double MAP_CELL_SIZE = 60;

// "map_cell": the picture, 60 points square, in the state `item.state` ("visible" white,
// "semitransparent" white at half alpha, "invisible" hidden).
Node map_cell();

}  // namespace ui::lobby::game_mode_selection

// One mark of the player title's calibration row: a short bar coloured by the result of one
// calibration match (the repeater's `item`).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view PLAYER_TITLE_CALIBRATION_TILE_CELL_KEY =
    "client_ext.ui.lobby.main.player_title_calibration_tile_cell";
Node player_title_calibration_tile_cell();

}  // namespace ui::lobby::main

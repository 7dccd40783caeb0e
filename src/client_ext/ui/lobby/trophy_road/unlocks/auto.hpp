// The trophy road's cell of one item it unlocks, `item`, drawn by the content cell of its kind.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::trophy_road {

inline constexpr std::string_view UNLOCK_AUTO_KEY = "client_ext.ui.lobby.trophy_road.unlocks.auto";
inline constexpr std::string_view UNLOCK_WEAPON_KEY =
    "client_ext.ui.lobby.trophy_road.unlocks.weapon";
inline constexpr std::string_view UNLOCK_DEVICE_KEY =
    "client_ext.ui.lobby.trophy_road.unlocks.device";
inline constexpr double TROPHY_CELL_WIDTH = 235;
inline constexpr double TROPHY_CELL_HEIGHT = 90;
inline constexpr Color TROPHY_CELL_BLUR_COLOR{0.55, 0.55, 0.55, 1.0};

// "auto_upgrade", TROPHY_CELL_WIDTH x TROPHY_CELL_HEIGHT on a scene blur in
// TROPHY_CELL_BLUR_COLOR, exposing its scope to one child chosen by `item.type`: "Device" the
// device content, anything else (a "Weapon" too) the weapon content.
Node unlock_auto();

// The blurred 235 x 90 ground that the unlock and upgrade cells share, named "auto_upgrade".
Node trophy_cell();

}  // namespace ui::lobby::trophy_road

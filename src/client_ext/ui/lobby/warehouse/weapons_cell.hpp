// The cell of a weapon in the list of all weapons, with the picture of the character that owns it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view WEAPONS_CELL_KEY = "client_ext.ui.lobby.warehouse.weapons_cell";
inline constexpr std::string_view WEAPONS_CELL_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.warehouse.weapons_cell_placeholder";
inline constexpr std::string_view WEAPON_EVENT = "weapon";
inline constexpr double WEAPONS_CELL_WIDTH = 273;
inline constexpr double WEAPONS_CELL_HEIGHT = 118;

// A button "weapons_cell" as large as its WEAPONS_CELL_WIDTH x WEAPONS_CELL_HEIGHT common weapon
// widget, tagged "weapon_widget_button". A tap sends WEAPON_EVENT with {weaponName: `item.name`}
// to the default target and plays CLICK. Once it lies wholly off screen its list puts the
// placeholder in its place.
Node weapons_cell();

}  // namespace ui::lobby::warehouse

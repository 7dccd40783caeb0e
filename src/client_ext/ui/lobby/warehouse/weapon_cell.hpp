// The cell of a weapon in the list of weapons for a character's slot.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view WEAPON_CELL_KEY = "client_ext.ui.lobby.warehouse.weapon_cell";
inline constexpr std::string_view SELECT_WEAPON_EVENT = "select_weapon";

// A button "weapon_cell" as large as its 235 x 104 common weapon widget, tagged `item.name`,
// putting the list's `weapon` (the selected weapon) and `slot` in a data context of its own. A
// tap sends SELECT_WEAPON_EVENT with `item.uid` to the default target and plays SELECT_WEAPON.
// The widget shows the item selected while its `uid` is the selected weapon's, equipped while
// `equippedInCurrentSlot` is true and purchased while `temp` is false.
Node weapon_cell();

}  // namespace ui::lobby::warehouse

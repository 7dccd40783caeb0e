// The cell of one weapon slot on a character's page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view WEAPON_SLOT_CELL_KEY =
    "client_ext.ui.lobby.warehouse.character_weapon_slot_cell";

// A button "weapon_slot_cell" as large as its 290 x 104 common weapon widget of `item.weapon`,
// tagged `item.name`; the level shows only while `item.hasWeapon`, and the bonus is the slot's
// `item.experienceBonus`. A tap sends "weapon" with {slotName, characterName} to the default
// target and plays CLICK.
Node character_weapon_slot_cell();

}  // namespace ui::lobby::warehouse

// One armour bar of the player panel: the bar of the element `item` of the context `equip`
// (an EquipmentInfoComponent: `type`, `armor`, `max_armor`, `armor_str`). Its icon is the
// piece's frame of the equipment sprite, its label `item.armor_str(item.armor, item.max_armor)`,
// its filled share the armour over the full armour, in white.
//
// A piece whose full armour is 0 shows an empty strip (the share cannot be worked out, which the
// runtime reports); its label still reads what `armor_str` says.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::player {

inline constexpr std::string_view EQUIP_CELL = "client_ext.ui.battle.player.equip_cell";

Node equip_cell();

}  // namespace ui::battle::player

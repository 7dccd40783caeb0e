// The player's health and armour panel "hp_ap": one white bar per armour piece of the avatar
// the player controls (sorted by `type`), then the yellow health bar, with a tutorial hint 10
// points outside each side. It binds `player` (the PlayerInfoComponent of the entity with a
// SelfComponent, read as `player[0]`) and `equip` (EquipmentInfoComponents of entities with
// PlayerControlComponent and AvatarPrivateComponent); the holder places, sizes and tints it by
// the HUD layout id "hp_ap".
//
//   player::panel({{"hint_state", hint_state("hp_ap")}})({
//       hud_layout::placement("hp_ap"),
//   })
//
// `hint_state`: the state of both hints; absent, they follow the hints' default rule. The
// armour row "armor_panel" and the health bar multiply their colours with the holder's tint.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::player {

Node panel(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::player

// The award cell of a weapon's skin ("Customization" of the group "skins" whose holder is a
// "Weapon"): the skin over the whole body, frame included; a click sends "weapon" with
// `weaponName`, `skinName` and the skins section flags.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node weapon_skin_award();

}  // namespace ui::lobby::awards

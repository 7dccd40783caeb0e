// The award cell of a "Weapon" record: its turned picture and level (no maximum, so never the
// complete look); a click sends "weapon" with `weaponName`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node weapon_award();

}  // namespace ui::lobby::awards

// One weapon of a character award, a row of the character's weapons column: as wide as the
// column, an equal share of its height; a click sends "weapon" with `weaponName`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node awards_weapon_ext();

}  // namespace ui::lobby::awards

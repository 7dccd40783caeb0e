// The content of a trophy-road unlock cell for a weapon `item`.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::trophy_road {

// "weapon_unlock", filling the cell, tagged `item.name`: the lobby's short weapon cell of
// `item.title` and `item.thumbnailPath`.
Node unlock_weapon();

}  // namespace ui::lobby::trophy_road

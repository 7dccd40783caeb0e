// The list tile of one award "auto_award": 235 x 205 on a dark ground, holding the award cell of
// its `item` (a tile of an awards list, or any host's record in scope).
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

Node auto_award();

}  // namespace ui::lobby::awards

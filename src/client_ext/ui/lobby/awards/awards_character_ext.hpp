// The list cell of a character award: the character's award cell, and beside it, while the
// record carries `weapons`, a column of one weapon row per weapon, on a dark ground; control
// "character_extended_holder".
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

Node awards_character_ext();

}  // namespace ui::lobby::awards

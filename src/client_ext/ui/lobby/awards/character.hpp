// The award cell of a "Character" record: picture, level, rank; a click sends "character" with
// `characterName`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node character_award();

}  // namespace ui::lobby::awards

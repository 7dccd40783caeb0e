// The award cell of a "Cards" record: the cards' picture with what they hold and their count
// ("x3"); takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node cards_award();

}  // namespace ui::lobby::awards

// The award cell of a "Chest" record: the chest with what it holds and the number of chests
// ("x2"); takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node chest_award();

// The chest builder's props of a counted record (chests, cards): the count as "x" and its
// whole part.
Record counted_props();

}  // namespace ui::lobby::awards

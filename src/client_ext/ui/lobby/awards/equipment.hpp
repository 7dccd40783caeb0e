// The award cell of an "Equipment" record: its picture, level and holder's title, under the
// builder's own name "tiled_cell"; takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node equipment_award();

}  // namespace ui::lobby::awards

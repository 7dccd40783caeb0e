// The award cell of a "Map" record; takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node map_award();

}  // namespace ui::lobby::awards

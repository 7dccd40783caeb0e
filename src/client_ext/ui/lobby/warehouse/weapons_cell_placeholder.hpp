// The light stand-in of a weapons list cell while the cell is off screen.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

// "weapons_cell_placeholder", the full cell's size, tagged `item.name`, holding nothing; once any
// of it comes into view its list puts a full weapons list cell in its place.
Node weapons_cell_placeholder();

}  // namespace ui::lobby::warehouse

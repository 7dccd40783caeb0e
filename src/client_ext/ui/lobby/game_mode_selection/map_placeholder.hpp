// The maps strip's repeated prototype: a bare 60-point square that becomes the map cell once it
// comes into view, hidden and out of the layout while its map is "invisible".
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

Node map_placeholder();

}  // namespace ui::lobby::game_mode_selection

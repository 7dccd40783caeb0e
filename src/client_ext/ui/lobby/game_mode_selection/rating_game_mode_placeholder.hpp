// The bare stand-in of a rating mode cell off screen, of the cell's size; the cell is made in its
// place once it comes into view.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

Node rating_game_mode_placeholder();

}  // namespace ui::lobby::game_mode_selection

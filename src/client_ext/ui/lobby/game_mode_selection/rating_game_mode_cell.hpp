// The rating mode cell: picture, small thumbnail and info button, in two rows per section.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

Node rating_game_mode_cell();

}  // namespace ui::lobby::game_mode_selection

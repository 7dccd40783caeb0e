// The training mode cell: one tall picture card, always shown as chosen.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

Node training_game_mode_cell();

}  // namespace ui::lobby::game_mode_selection

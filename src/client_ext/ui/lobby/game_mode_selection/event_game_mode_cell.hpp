// The event mode cell: one tall picture card.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

Node event_game_mode_cell();

}  // namespace ui::lobby::game_mode_selection

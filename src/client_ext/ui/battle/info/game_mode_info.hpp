// The game mode's short description under the score view: the game mode card holding only the
// translation of `battle.game_mode_description`, a 420-point column of one centred line. The
// panel names it "game_mode_info" and decides when it shows.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::info {

Node game_mode_info();

}  // namespace ui::battle::info

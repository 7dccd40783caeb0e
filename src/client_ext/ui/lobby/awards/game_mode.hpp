// The award cell of a "GameMode" record; takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node game_mode_award();

}  // namespace ui::lobby::awards

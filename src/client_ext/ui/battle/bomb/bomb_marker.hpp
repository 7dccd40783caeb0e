// The bomb marker, prototype "client_ext.ui.battle.bomb.bomb_marker": a disc on the bomb with
// the hint of what to do with it, held at the screen edge inside the safe area while the bomb is
// off screen. It sees its `BombMarkerComponent` entity as `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::bomb {

inline constexpr std::string_view BOMB_MARKER_KEY = "client_ext.ui.battle.bomb.bomb_marker";

Node bomb_marker();

}  // namespace ui::battle::bomb

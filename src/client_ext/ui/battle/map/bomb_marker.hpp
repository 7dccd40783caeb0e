// The mark of a bomb lying to be picked up: a black disc on the minimap and the radar.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view BOMB_MARKER_KEY = "client_ext.ui.battle.map.bomb_marker";

// Control "bomb_marker", for a `BombMarkerComponent` as `item`.
Node bomb_marker();

}  // namespace ui::battle::map

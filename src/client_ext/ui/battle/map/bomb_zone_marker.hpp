// The bomb zone's mark on the minimap and the radar: a white-bordered square in the enemy colour
// where the player's side attacks, in the ally colour where it defends, with the zone's name.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view BOMB_ZONE_MARKER_KEY =
    "client_ext.ui.battle.map.bomb_zone_marker";

// Control "bomb_zone_marker", for a `BombZoneMarkerComponent` as `item`; states "attack" and
// "defend" (variable `color`).
Node bomb_zone_marker();

}  // namespace ui::battle::map

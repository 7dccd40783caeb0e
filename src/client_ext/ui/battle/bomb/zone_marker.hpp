// The bomb zone marker, prototype "client_ext.ui.battle.bomb.zone_marker": a square with the
// zone's name in the attack or the defence colour, fading out as the zone comes near. It sees
// its `BombZoneMarkerComponent` entity as `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::bomb {

inline constexpr std::string_view ZONE_MARKER_KEY = "client_ext.ui.battle.bomb.zone_marker";

Node zone_marker();

}  // namespace ui::battle::bomb

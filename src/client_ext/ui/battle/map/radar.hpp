// The radar: the map picture within the radius about the watched avatar, turning with it when
// the player asks, with the map markers.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view RADAR_KEY = "client_ext.ui.battle.map.radar";

// Control "radar"; needs `map` (a `MinimapSingleComponent`) in scope.
Node radar();

}  // namespace ui::battle::map

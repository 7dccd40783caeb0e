// The avatar's mark on the minimap and the radar: its picture (alive, dead or team lead) in the
// colour of its relation to the player, turning with the avatar while it lives and leads no team.
#pragma once

#include <string_view>

#include "client_ext/ui/battle/styles.hpp"
#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.battle.map.marker";

// Control "map_marker", for an `AvatarMarkersComponent` as `item`. Two state holders: the
// relation ("me_copy", "me", "squadmate", "ally", "enemy"; variable `color`) and the life
// ("dead", "team_lead", "alive"; variables `icon`, `size`, `base_color`, `outline_color`).
Node marker();

}  // namespace ui::battle::map

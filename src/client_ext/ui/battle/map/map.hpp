// The battle map's one HUD slot: the radar while the battle world's minimap settings enable it,
// the minimap otherwise, swapped as the setting changes.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view MAP_KEY = "client_ext.ui.battle.map.map";

// An unnamed control (autotest tag "minimap") that binds `map` (the `MinimapSingleComponent` of
// "BattleWorld") and exposes it to the radar or minimap it holds.
Node map();

}  // namespace ui::battle::map

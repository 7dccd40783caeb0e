// The minimap: the framed, north-oriented map picture with the safe rings and the map markers.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::battle::map {

inline constexpr std::string_view MINIMAP_KEY = "client_ext.ui.battle.map.minimap";

// Control "map"; needs `map` (a `MinimapSingleComponent`) in scope and binds the markers'
// component groups itself.
Node minimap();

// The world component contexts that the minimap and the radar bind, and their four marker
// layers (capture points, bomb zones, bombs, avatars from the bottom up): plain lists to splice.
Value map_contexts();
Value marker_layers();

}  // namespace ui::battle::map

// The ping marker "client_ext.ui.battle.ping_markers.marker": a pin over a pinged point in the
// world, in the colour of the player who pinged, with a dot, an expanding ring, the ping's text
// and its confirmations; held at the screen edge as the dot and text alone while the point is
// off the screen. It sees its `PingUIMarkerComponent` entity as `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::ping_markers {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.battle.ping_markers.marker";
inline constexpr std::string_view APPEAR_ANIMATION =
    "/client_ext/ui/battle/ping_markers/appear.act";

Node marker();

}  // namespace ui::battle::ping_markers

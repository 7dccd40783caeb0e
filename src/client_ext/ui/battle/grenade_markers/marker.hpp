// The grenade marker, prototype "client_ext.ui.battle.grenade_markers.marker": the grenade's
// picture, grey until thrown and then in the ally or enemy colour, held at the screen edge once
// thrown, with a glow pulsing over it on screen. It sees its `GrenadeMarkerComponent` entity as
// `item` and its world marker as `marker`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::grenade_markers {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.battle.grenade_markers.marker";
inline constexpr std::string_view PULSE_ANIMATION =
    "/client_ext/ui/battle/grenade_markers/pulse.act";

Node marker();

}  // namespace ui::battle::grenade_markers

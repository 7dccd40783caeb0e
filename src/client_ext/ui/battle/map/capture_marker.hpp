// The capture point's mark on the minimap and the radar: a white-bordered square in its owner's
// colour, with the point's picture or, without one, its description.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view CAPTURE_MARKER_KEY = "client_ext.ui.battle.map.capture_marker";

// Control "capture_point_marker", for a `CapturePointMarkerComponent` as `item`; states "ally",
// "enemy" and "free" (variable `color`).
Node capture_marker();

}  // namespace ui::battle::map

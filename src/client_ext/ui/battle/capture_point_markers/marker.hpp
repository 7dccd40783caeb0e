// The capture point marker, prototype "client_ext.ui.battle.capture_point_markers.marker": the
// point's square gauge, with an arrow toward the screen edge it is held at while off screen, and
// a text column (attack or defend, the countdowns, the distance) under it, or over it at the
// bottom edge. It sees its `CapturePointMarkerComponent` entity as `item` and its world marker as
// `marker`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::capture_point_markers {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.battle.capture_point_markers.marker";

Node marker();

}  // namespace ui::battle::capture_point_markers

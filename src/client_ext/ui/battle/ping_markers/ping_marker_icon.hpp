// The ping icon set: the kind of a ping as a picture, switched by state on one image control.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::ping_markers {

// An image control drawing, fitted, the sprite of the state `state` (a state name of the set,
// literal or bound) tinted `color` with the inheritance mode `color_inherit`; the sprite is the
// state variable `icon_path` of the state holder on the control. No prop has a default. The
// caller's second call adds size, state holders and the like. States: "cancel", "confirm",
// "location", "ally", "enemy", "capture_point", "defend_point", "token" and "hidden" (no picture).
Node ping_marker_icon(const Record& props, const Site& site = Site::current());

// An image of a set of pictures chosen by state: `sprites` holds each state's sprite path ("" for
// a state without a picture). For the icon sets of the ping system.
Node icon_by_state(const Record& props, const Record& sprites, const Site& site);

}  // namespace ui::battle::ping_markers

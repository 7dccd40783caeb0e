// The ping reaction icon set: a player's quick answer as a picture, switched by state on one
// image control.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::ping_markers {

// As `ping_marker_icon`, over the states "affirmative", "negative", "attack", "cover_me",
// "hold_back", "ability_status" (no picture) and "hidden" (no picture).
Node ping_reaction_icon(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle::ping_markers

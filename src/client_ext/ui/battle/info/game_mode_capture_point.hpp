// "client_ext.ui.battle.info.game_mode_capture_point": the score view of capture point modes,
// read in the info panel's contexts: the two sides' team info either side of the round timer
// over the target score, the row of capture points, and the point the player is capturing.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view GAME_MODE_CAPTURE_POINT_KEY =
    "client_ext.ui.battle.info.game_mode_capture_point";

// The view as a declaration node; calling it again appends children below its last row.
Node game_mode_capture_point();

}  // namespace ui::battle::info

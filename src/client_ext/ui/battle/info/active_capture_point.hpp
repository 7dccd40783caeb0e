// "client_ext.ui.battle.info.active_capture_point": the capture point the player is capturing,
// `item` a capture point record: its square a quarter larger, blinking while the point is
// contested, over the steady contested label.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view ACTIVE_CAPTURE_POINT_KEY =
    "client_ext.ui.battle.info.active_capture_point";
inline constexpr std::string_view CAPTURE_POINT_BLINKING_ANIMATION =
    "/client_ext/ui/battle/info/capture_point_blinking.act";

Node active_capture_point();

}  // namespace ui::battle::info

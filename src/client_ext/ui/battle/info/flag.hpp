// "client_ext.ui.battle.info.flag": one flag of the skirmish view's flag row, `item` a capture
// point record: the point's square, shown while the point is visible and active, drawn half as
// large again about its centre while it is being captured.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view FLAG_KEY = "client_ext.ui.battle.info.flag";
inline constexpr std::string_view CAPTURE_POINT_CAPTURED_ANIMATION =
    "/client_ext/ui/battle/info/capture_point_captured.act";

Node flag();

}  // namespace ui::battle::info

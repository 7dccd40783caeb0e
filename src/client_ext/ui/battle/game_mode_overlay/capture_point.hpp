// The capture point page: a neutral point above an ally and an enemy point, each labelled.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view CAPTURE_POINT_KEY =
    "client_ext.ui.battle.game_mode_overlay.capture_point";

Node capture_point_page();

}  // namespace ui::battle::game_mode_overlay

// The hard point page: the battle's map with three hard points at fixed places and the two
// explanations.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view HARD_POINT_KEY =
    "client_ext.ui.battle.game_mode_overlay.hard_point";

Node hard_point_page();

}  // namespace ui::battle::game_mode_overlay

// The sniper arena page: one picture.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view SNIPER_ARENA_KEY =
    "client_ext.ui.battle.game_mode_overlay.sniper_arena";

Node sniper_arena_page();

}  // namespace ui::battle::game_mode_overlay

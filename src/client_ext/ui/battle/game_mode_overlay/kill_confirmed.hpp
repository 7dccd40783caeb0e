// The kill confirmed page: the two tokens and how a kill scores.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view KILL_CONFIRMED_KEY =
    "client_ext.ui.battle.game_mode_overlay.kill_confirmed";

Node kill_confirmed_page();

}  // namespace ui::battle::game_mode_overlay

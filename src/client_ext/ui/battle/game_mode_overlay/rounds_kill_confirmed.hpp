// The kill confirmed page of the rounds mode: the two tokens and how a round scores.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view ROUNDS_KILL_CONFIRMED_KEY =
    "client_ext.ui.battle.game_mode_overlay.rounds_kill_confirmed";

Node rounds_kill_confirmed_page();

}  // namespace ui::battle::game_mode_overlay

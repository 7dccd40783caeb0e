// The game mode header: the current mode's card at the top of the screen while the player makes
// the first class pick or waits for the countdown.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view HEADER_KEY =
    "client_ext.ui.battle.game_mode_overlay.game_mode_header";

// The card "game_mode_header" binding `battle` (BattleStateInfoSingleComponent) and `classes`
// (ClassSelectionSingleComponent), shown before the countdown of a battle that is no tutorial,
// while the first class selection is open, or until the player's first pick.
Node game_mode_header();

}  // namespace ui::battle::game_mode_overlay

// The game mode overlay: over the battle view at its start, the current mode's card in a frame,
// its description page on the overlay's background picture, and the start-battle button that
// counts down the learning cooldown. The tutorial model's flag shows and hides it, through its
// appear and disappear animations.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.battle.game_mode_overlay.dialog";
inline constexpr std::string_view MODE_LEARNED_EVENT = "tutorial.battle.mode_learned";
inline constexpr std::string_view OVERLAY_APPEAR_ANIMATION =
    "/client_ext/ui/battle/game_mode_overlay/game_mode_overlay_appear.act";
inline constexpr std::string_view OVERLAY_DISAPPEAR_ANIMATION =
    "/client_ext/ui/battle/game_mode_overlay/game_mode_overlay_disappear.act";

// The root "game_mode_overlay_dialog" (autotest tag the same) binding `battle`
// (BattleStateInfoSingleComponent), `flow` and `tutorial` (TutorialModelSingleComponent), in
// the state "visible" while `tutorial.battle_game_mode_overlay`, else "invisible".
Node dialog();

}  // namespace ui::battle::game_mode_overlay

// The battle HUD of phones and tablets: a camera look surface over the whole screen, the joypad
// on its left half, and the touch controls over them, with the joypad's sprint lock icon drawn
// above every button.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

inline constexpr std::string_view HUD_TOUCHSCREEN_KEY = "client_ext.ui.battle.hud_touchscreen";

// Control "hud_touchscreen", for the HUD root's "touchscreen_mountpoint": binds the funnel gates
// (`funnel`), `ability` (AbilityInfoSingleComponent) and `autoshooting`
// (AutoshootingSingleComponent) and exposes them; reads `hud`, `battle`, `battle_tutorial` and
// `tutorial` from the root. A drag that no control keeps turns the camera: "look_press" on the
// press, "input_look" at every move, "look_release" on the lift, into "BattleWorld".
Node hud_touchscreen();

}  // namespace ui::battle

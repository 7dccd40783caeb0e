// The joypad: a virtual joystick over its holder that moves the avatar, its picture placed and
// sized by the HUD layout, and the tutorial hint above it.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

// The visual's prototype ("client_ext.ui.battle.joypad_visual"), loaded once.
const Node& joypad_visual_prototype();

// Control "joypad holder", for a second call that sizes it and adds its visibility. Prop
// `joypad_content`: a control, a component or a list of them added inside the visual after its
// parts. Needs `hud`, `battle`, `battle_tutorial` and `tutorial` in scope. The joystick sends
// "move" (a direction: x right, y forward, of length up to 1) and "sprint" (the move mode:
// 0 walk, 1 sneak, 2 sprint, 3 locked sprint) to "BattleWorld".
Node joypad(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle

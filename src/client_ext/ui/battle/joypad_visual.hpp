// The joypad's picture: its base, the stick, the sprint arrow and the sprint-lock icon, which the
// virtual joystick of the joypad holder moves and shows by these names.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

inline constexpr std::string_view JOYPAD_VISUAL_KEY = "client_ext.ui.battle.joypad_visual";

// Control "joypad" with the parts "stick", "sprint_arrow" (hidden at first) and "lock_icon"
// (drawn in the layer control "lock_icon_layer").
Node joypad_visual();

}  // namespace ui::battle

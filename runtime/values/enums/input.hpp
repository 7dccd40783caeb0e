// Input constants that declarations name: the keys a keyboard shortcut listens to.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// BACK is the device's back key (a phone's or a gamepad's), not a keyboard key; the back
// handler listens to it beside ESCAPE. KP_ are the keypad keys.
#define UI_KEY_CODE_MEMBERS(M) \
  M(ESCAPE, 0) M(BACK, 1) M(TAB, 2) M(ENTER, 3) M(SPACE, 4) M(KP_PLUS, 5) M(KP_MINUS, 6)
UI_DEFINE_ENUM(KeyCode, false, UI_KEY_CODE_MEMBERS);

}  // namespace ui

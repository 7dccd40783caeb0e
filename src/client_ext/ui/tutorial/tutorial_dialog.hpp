// The choice of how the weapon fires before the guided tutorial battle: two picture cards,
// automatic and manual, each reporting the choice and asking the flow to prepare the battle; in
// developer mode a button under the manual card skips the tutorial battle.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::tutorial_dialog {

inline constexpr std::string_view KEY = "client_ext.ui.tutorial.tutorial_dialog";

inline constexpr std::string_view AUTOSHOOTING_EVENT = "tutorial.battle.autoshooting";
inline constexpr std::string_view PREPARE_EVENT = "tutorial.battle.prepare";
inline constexpr std::string_view SKIP_EVENT = "dev.tutorial.skip";
inline constexpr std::string_view LESSON = "select_shooting_mode";

inline constexpr std::string_view BACKDROP =
    "/battle/levels/05_rockcity/ldr_loading/05_rockcity_ldr_loading.sprite";
inline constexpr std::string_view CARD_SPRITE = "/client_ext/sprites/tutorial/button-bg.sprite";
inline constexpr std::string_view DAMAGE_SPRITE = "/client_ext/sprites/tutorial/damage.sprite";
inline constexpr std::string_view AUTO_SHOOTING_SPRITE =
    "/client_ext/sprites/tutorial/auto-shooting.sprite";
inline constexpr std::string_view MANUAL_SHOOTING_SPRITE =
    "/client_ext/sprites/tutorial/manual-shooting.sprite";

// The full-screen dialog "tutorial_dialog" (autotest tag "tutorial_dialog"); its cards carry the
// tags "auto_fire" and "manual_shooting".
Node tutorial_dialog();

}  // namespace ui::tutorial_dialog

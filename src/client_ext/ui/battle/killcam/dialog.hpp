// The killcam "client_ext.ui.battle.killcam.dialog": the pop-up after the player is killed,
// shown while the flow state "BattleKillcam" is active. The flow injects it into the HUD's
// "hud_popup_mountpoint"; it blocks nothing beneath it.
//
// Along the bottom, the column "killcam_content": the time left until respawn
// ("remaining_time", while `time_to_spawn` is 0 or above), the repick button "repick_button"
// (enabled while `time_to_spawn` is 0 or above; it sends "battle.skip_killcam") in the lesson
// pop-up of "battle_class_switch", the draining respawn bar "remaining_progress" and the panel
// tagged "killcam" with the killer's tile (name and clan, picture, head-to-head score, helmet,
// vest and health bars), the weapon's tile and the player's own place, kills and score. Above
// it the service button; over everything the lesson layer "tutorial_layer".
//
// Shares are guarded: a maximum of 0 (the killcam's full length, a bar's maximum) gives an empty
// bar, and the respawn bar's share stays within 0 and 1 for times outside the killcam's length.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::killcam {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.battle.killcam.dialog";
inline constexpr std::string_view SKIP_KILLCAM_EVENT = "battle.skip_killcam";
inline constexpr std::string_view CLASS_SWITCH_LESSON = "battle_class_switch";
inline constexpr std::string_view VERSUS_SPRITE =
    "/client_ext/sprites/battle/results/bg_versus.sprite";
inline constexpr std::string_view CHANGE_PRIME_SPRITE =
    "/client_ext/sprites/battle/results/change_prime.sprite";
inline constexpr std::string_view CHANGE_PRIME_EFFECT = "/battle/particles/ui/change_prime.pfx";

Node dialog();

}  // namespace ui::battle::killcam

// The battle HUD root: the one control over the battle view for the whole match.
//
// It binds, for everything under it and for the views the flow injects into its mountpoints,
// the contexts `battle`, `battle_tutorial`, `hud`, `follow_cam` (of "BattleWorld"), `flow` and
// `voice_chat` (of "Flow"), besides the `tutorial` of the tutorial HUD root it is built on. It
// shows only while the flow state "HUD" is active, fades the tutorial backdrop in for the battle
// intro (never in the tutorial battle), turns Esc and Back into "battle.service", Tab into
// "battle.show_stat" and "battle.hide_stat", keypad plus and minus into "inc_size" and
// "dec_size", and forwards whatever input no control takes to "BattleWorld".
//
// Children, lowest first: the scope overlay, the markers (after the first pick), the mountpoint
// "touchscreen_mountpoint" (touch controls or the desktop HUD), the damage numbers, the aim and
// the achievement badges (with controls shown), the score holder (kill score pop-ups while
// respawn is allowed, else kill notifications), the safe-area group, the pop-up mountpoint
// "hud_popup_mountpoint", the "info" group, the follow-camera group, the capture point markers,
// the team-lead notifications and the render layer "particles_layer" that effects redirect into.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

inline constexpr std::string_view HUD_KEY = "client_ext.ui.battle.hud";

Node hud();

}  // namespace ui::battle

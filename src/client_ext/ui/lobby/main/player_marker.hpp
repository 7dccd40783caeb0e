// The marker of a squad member over their character in the lobby: avatar with the owner's crown,
// and a plate with clan tag, name, rating, ready or queue status, voice chat state and an action
// icon. A tap on a squadmate's plate asks the squad logic to open the member pop-up (friend, kick
// and mute actions); a tap on the player's own plate asks to leave the squad.
//
// The slot marker hands it the member as `item` and the slot index as `key`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view PLAYER_MARKER_KEY = "client_ext.ui.lobby.main.player_marker";
inline constexpr std::string_view QUEUE_BLINK_ANIMATION =
    "/client_ext/ui/lobby/social/queue_icon_blinking.act";
// The layer control a pop-up that is not the open one is drawn into, so that it never shows.
inline constexpr std::string_view INVISIBLE_POPUP = "invisible_popup";
Node player_marker();

}  // namespace ui::lobby::main

// The play button: starts and leaves matchmaking, marks a squad member ready or not ready, and
// leads to the training room, in one of seven modes.
//
//   play_button({{"state", bind(PLAY_BUTTON_MODE)}, {"enabled", bind(PLAY_BUTTON_ENABLED)}})({
//       Size({{"hfixed", 290}, {"vfixed", 65}}),
//   })
//
// The button carries two state holders: the look ("normal", "normal_leave", "pressed",
// "pressed_leave", "disabled"), which its button state switch sets, and the mode, which follows
// `state`. Each mode names the looks the switch shows for it, its text and its flow event.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view PLAY_NORMAL_SPRITE =
    "/client_ext/sprites/lobby/play_normal.sprite";
inline constexpr std::string_view LEAVE_NORMAL_SPRITE =
    "/client_ext/sprites/lobby/leave_normal.sprite";

// The modes, each a state of the mode holder.
inline constexpr std::string_view PLAY_BUTTON_MODES[] = {
    "play", "leave", "squad_not_ready", "squad_ready", "squad_disabled", "training", "blocked"};

// Props: `state` (a mode name, literal or live), `enabled` (when given, literal false included,
// an input switch of this value; without it the button always takes input), `font` (H1_BOLD).
// A button "play_button" (autotest tag "play_button") without a size of its own. A click that it
// takes plays PLAY, then sends the mode's flow event with the mode's data to the default target.
Node play_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main

// The full-screen matchmaking view "client_ext.ui.shared.matchmaking.matchmaking": a modal screen
// over the "matchmaking_view" model (as `view`) with the search title, both sides' progress, the
// seconds spent and a leave button shown while the queue can be left. It plays its entry once,
// when created; the leave button grows and shrinks as `view.canLeaveQueue` changes.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared::matchmaking {

inline constexpr std::string_view MATCHMAKING_KEY = "client_ext.ui.shared.matchmaking.matchmaking";
inline constexpr std::string_view ENTRY_ANIMATION =
    "/client_ext/ui/shared/matchmaking/animation.act";
inline constexpr std::string_view BUTTON_ANIMATION =
    "/client_ext/ui/shared/matchmaking/button_transition.act";

Node matchmaking();

}  // namespace ui::shared::matchmaking

// The matchmaking widget: the timer line of a running search, with the search text, the whole
// seconds and, for callers that offer it, a leave button.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::matchmaking {

inline constexpr std::string_view LEAVE_QUEUE_EVENT = "lobby.battle.leave_queue";

// A control "matchmaking_widget": the timer widget over the data context `matchmaking`. Props:
// `matchmaking` (the matchmaking record, usually a live binding to the caller's
// "matchmaking_view" context; an empty record when not given), `can_leave` (when present, in
// any value, the widget carries the leave button "leave_button", shown while
// `matchmaking.canLeaveQueue`), `leave_event` (the leave button's flow event,
// "lobby.battle.leave_queue"). `box_with_sidelines` is not handed on.
Node widget(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::matchmaking

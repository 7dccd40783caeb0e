// The round timer between the two sides' scores: the time the battle world formats, over a
// highlight that lights dark yellow when time runs short and red when it is nearly out.
//
//   timer({{"font", S.SCORES_PANEL.TIMER_FONT}})
//
// A control "timer" 95 x 25 reading `battle.round_timer_state` and `battle.round_time_str`.
// Entering "warning" or "critical" plays the timer animation; going back to "normal" does not.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::info {

inline constexpr std::string_view TIMER_ANIMATION =
    "/client_ext/ui/battle/info/timer_animation.act";

Node timer(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::info

// The timer widget: one line with an optional icon, a caption, a count of seconds and an
// optional control at its end (a leave button, say), sized to its content.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::timer {

inline constexpr std::string_view ANIMATE_ANIMATION = "/client_ext/ui/shared/timer/animate.act";

// A control "timer_widget". Props: `text` (the caption), `time` (whole seconds), `state`
// ("animate" while the count runs, "stop" otherwise; "stop" when not given), `icon` (asset path;
// no icon without it), `buttons` (a control placed at the end, or absent), `box_with_sidelines`
// (a flag: a boxed line with an accent line on each side).
//
// Every binding among the props is evaluated inside the returned control, so a data context
// that the caller adds to it by a second call is in their scope:
//
//   widget({{"time", bind("int(mm.time)")}})({DBContext({{"mm", bind("matchmaking")}})})
//
// While "animate" the icon turns, looping; the caption and the count are white, and dimmed
// while "stop". The state variables are `text_color` and `icon_angle`.
Node widget(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::timer

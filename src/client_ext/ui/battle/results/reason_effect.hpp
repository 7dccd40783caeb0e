// The reason effect: a line of text uncovered from its centre between two bars.
//
//   reason_effect({{"reason", bind("round_info.latest_round_end_reason_str")}, {"animate", true}})
//
// Props: `reason` (the text, literal or live; none when left out) and `animate` (the holder
// stands in "hidden" before its first state, so REASON_EFFECT_ANIMATION plays when the control
// is made: the box widens from nothing to 1.2 times the text while the bars move apart and the
// whole fades in; without it the effect shows at once). Returns the row "reason_effect": a bar,
// the box "bg" (black at alpha 0.4, clipping the text "reason"), a bar. An empty reason leaves
// the two bars. It sends nothing and takes no input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::results {

inline constexpr std::string_view REASON_EFFECT_ANIMATION =
    "/client_ext/ui/battle/results/reason_effect.act";

Node reason_effect(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::results

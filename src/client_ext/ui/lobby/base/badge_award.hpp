// The green banner that says an award waits to be claimed, on the battle-pass steps and award
// pages. While awards wait it grows to 1.2 times its size, with an animation.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

inline constexpr std::string_view BADGE_AWARD_ANIMATION =
    "/client_ext/ui/lobby/base/badge_award_animation.act";

// A control 30 points high (the width is the caller's): a frame with 1-point edges as large as
// the banner, its top centre as pivot, scaled by the state variable `scale` of the states
// "normal" (1, 1) and "animate" (1.2, 1.2) that `state` names ("normal"; a literal or live
// binding). Turning "animate" plays BADGE_AWARD_ANIMATION, also when created so. Inside the
// frame the face holds the translation of "battle_pass_award_available", centred.
Node badge_award(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby

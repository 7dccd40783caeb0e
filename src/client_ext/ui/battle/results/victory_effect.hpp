// The victory effect: the banner announcing a battle's outcome, a title over coloured blocks and
// thin lines that, when it animates, fly in from the sides and settle around it.
//
//   victory_effect({{"state", bind("mvp_view.state")}})({DBJavaScriptContext(...)})
//
// Props: `state` ("win", "tie" or "lose", literal or live; "win" when left out) picks the
// colours and the title ("battle_results_win_title", "..._tie_title", "..._lose_title") at
// once, never animating; `animate` makes the appearance holder stand in "hidden" before its
// first state "visible", so that VICTORY_EFFECT_ANIMATION plays the entrance when the control is
// made (without it the banner shows "visible" at once). A state that names none of the three
// outcomes hides the banner rather than show a result it does not have.
//
// The root "victory_effect" is 600 points wide and as tall as its tallest part; each of its 14
// parts is placed by its centre from the banner's centre. It sends nothing and takes no input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::results {

inline constexpr std::string_view VICTORY_EFFECT_ANIMATION =
    "/client_ext/ui/battle/results/victory_effect.act";

Node victory_effect(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::results

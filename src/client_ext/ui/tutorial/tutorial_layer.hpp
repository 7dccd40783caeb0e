// What lesson pop-ups need above them: the tutorial model in scope (`tutorial_root`), the lesson
// layer they are raised into (`tutorial_layer`), and a button that turns a tap on highlighted
// content into an event (`tutorial_button`).
//
//   tutorial_root()({
//       {"name", "lobby_root"},
//       funnel_root()({
//           lobby_content,
//           popup_layer,
//           tutorial_layer(),     // above the pop-up menus, below the message holders
//           message_holders,
//       }),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view POPUP_CANCELED_EVENT = "tutorial.popup_canceled";
inline constexpr std::string_view LAYER_APPEAR_ANIMATION =
    "/client_ext/ui/tutorial/layer_appear.act";
inline constexpr std::string_view LAYER_DISAPPEAR_ANIMATION =
    "/client_ext/ui/tutorial/layer_disappear.act";

// A control of its parent's full size binding the "Flow" world's TutorialModelSingleComponent as
// `tutorial` and exposing it to every descendant. Reads no props; the second call adds the name
// and the tree it wraps.
Node tutorial_root(const Record& props = {}, const Site& site = Site::current());

// The lesson layer "tutorial_layer" (autotest tag "tutorial_lesson_" and the top lesson's name):
// a full-screen modal control, shown while `tutorial.top_lesson` names a lesson ("active", the
// appear animation) and hidden otherwise ("hidden"). While shown it dims what lies beneath with
// `bg_color` (black at 0.5; `bg_transparent`, transparent black, while hidden), takes every tap
// that no control raised into it takes, and the keyboard focus; a tap (by the button behaviour's
// `event_mode`, `emit_outside_rect`, `on_click`, `on_press`, `on_release`) and Esc or Back send
// POPUP_CANCELED_EVENT with the top lesson's name, the tap with no target, the keys to the owner.
Node tutorial_layer(const Record& props = {}, const Site& site = Site::current());

// An invisible button "tutorial_button" of its parent's full size, out of its layout: a tap sends
// `event` (POPUP_CANCELED_EVENT) with the top lesson's name and no target. Shown, and so taking
// taps, while `enabled` (a flag or live binding) holds; by default while a lesson is on top.
Node tutorial_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

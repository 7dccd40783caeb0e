// The standard buttons of the lobby: an ordinary framed button, an accented call to action, a
// plain button and the options screen's row button.
//
// Each is a control in the two-call form whose second call adds the name, size, anchors, flow
// event emitters and content children. Each has the states "normal", "pressed" and "disabled"
// (disabled while `enabled` is false; without `enabled` it never disables) and offers the state
// variables `text_color` and `icon_color` to the controls inside it. A click plays `sound_event`
// (SOUNDS.CLICK when not given; the empty name plays nothing).
//
//   std_bordered_button({{"text", bind("tr(\"button_leave_queue\")")}})({
//       {"name", "leave_button"},
//       Size({{"hfixed", 400}, {"vfixed", 60}}),
//       EmitFlowEvent({{"name", "lobby.battle.leave_queue"}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The framed button. Props: `text` (literal or live; without it the children draw the content),
// `enabled`, `sound_event`, `font` (REGULAR_BOLD), `material_path` (the fill's material), and
// `ext_normal_props`, `ext_pressed_props`, `ext_disabled_props`: records of extra state
// variables for each state (pressed and disabled fall back to the normal ones). `icon_color`
// follows `text_color` unless the extras set it.
Node std_bordered_button(const Record& props = {}, const Site& site = Site::current());
// The same props, in the accented look of the call-to-action buttons.
Node action_bordered_button(const Record& props = {}, const Site& site = Site::current());
// The plain button. Props: `text`, `enabled`, `sound_event`, `boxless` (no frame and, unless
// fill colours are given, no fill: a caption over whatever lies beneath), `borderless` (no frame;
// the fill covers the whole button), `normal_fill_color`, `pressed_fill_color`.
Node std_button(const Record& props = {}, const Site& site = Site::current());
// The options screen's row button, reading `text` only.
Node std_options_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

// Buttons: the button components, the bare `button` control every button is built on, and the
// ready-made looks (a coloured text button, a bordered, a textured and a blurred button).
//
// The ready-made looks carry a state holder starting in "normal" without transitions, driven by
// a button state switch; their shapes and label read the holder's state variables.
//
//   bordered_button({{"text", "OK"}, {"enabled", bind("view.canApply")},
//                    {"normal_fill_color", COLOR.DARK_GRAY}})({
//       {"name", "apply"},
//       Size({{"hfixed", 200}, {"vfixed", 60}}),
//   })
#pragma once

#include "runtime/values/enums/input_modes.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The button behaviour: raises the click, press and release triggers. `event_mode`
// (ButtonEventMode.ON_RELEASE), `emit_outside_rect` (false); `on_click`, `on_press`, `on_release`
// rename the triggers, handed on only when present.
Node Button(const Record& props = {}, const Site& site = Site::current());

// Fires when the pointer is pressed outside the control (and inside it too with
// `emit_inside_rect`). `track_self` (true, a given false is handed on) and `track_children`
// (false) say which rectangles count as inside; `on_press` renames the trigger.
Node OverlayButton(const Record& props = {}, const Site& site = Site::current());

// Sets the control's state holder to the state named for the button's condition: `normal_state`
// ("normal"), `pressed_state` ("pressed"), `pressed_outside_state` and `hovered_state` (both
// `normal_state`'s value, else "normal"), `disabled_state` ("disabled"). Any name may be a live
// binding; `enabled` is handed on only when present.
Node ButtonStateSwitch(const Record& props = {}, const Site& site = Site::current());

// Hover tracking; the caller's whole record is its fragment.
Node Hover(const Record& props = {}, const Site& site = Site::current());

// A movable HUD element: the HUD layout editor's handle on a widget. It takes every touch that
// reaches its control (none is handed on to what lies beneath) and tells the client where the
// finger goes, under the movable id `id` (a text or a live binding, always given); the client's
// editor moves that id in the player's layout.
Node MovableHudElement(const Record& props = {}, const Site& site = Site::current());

// Input forwarding: pointer and key input that reaches this control and that no control under it
// takes goes to the world `world` (a text, or a live binding); with `default` true it also takes
// input that no other forwarder claims (a touch beside every control, a key with no receiver).
Node InputForwarder(const Record& props = {}, const Site& site = Site::current());

// A control holding Button of the caller's props and pointer input hit-tested by the rectangle.
Node button(const Record& props = {}, const Site& site = Site::current());

// A button (the props reach its behaviour) drawn as a rectangle of the state variable `color`:
// `normal_color` (COLOR.WHITE) in "normal", `pressed_color` (white at alpha 0.5) in "pressed".
// Its child "text" aligns by `text_align` (centre and middle), takes its content's size when
// `text_autosize` holds (standing inside the button where that alignment says) and fills the
// button otherwise, and draws Text of the whole record.
Node text_button(const Record& props = {}, const Site& site = Site::current());

// The state holder of a button whose text dims while it is held: `text_color` COLOR.WHITE in
// "normal", COLOR.WHITE_ALPHA_05 in "pressed"; starting in "normal", for the button's state
// switch to drive.
Node pressed_text_states(const Site& site = Site::current());

// A button firing on release whatever the caller passes, in this order: an input switch on
// `enabled` (only when present), the state holder "normal"/"pressed"/"disabled" of
// `border_color`, `fill_color`, `text_color` and the `ext_*_props` fragments (pressed and disabled
// fall back to normal), the state switch, the fill "bg" inset by `border` (0) in `material`, the
// frame "border" (only when `border` holds) and the label "label" (only when `text` is present),
// inset `border` + 2.
Node bordered_button(const Record& props = {}, const Site& site = Site::current());

// As bordered_button with the variables `fill_color` and `text_color`: the fill "bg" is a
// nine-patch of `sprite`, each cap its side's prop, else `caps`, else 0; the label fills the
// button.
Node textured_button(const Record& props = {}, const Site& site = Site::current());

// A bordered_button of the caller's `enabled`, `text`, `font` and `ext_*_props` over a blurred,
// darkened fill with a half-white two-point frame.
Node blur_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

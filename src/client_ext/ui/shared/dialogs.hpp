// The dialog frame of the whole system and its close protocol.
//
// A dialog never removes itself: every way out sends the flow event "close_dialog", without data,
// to the owner flow state, and the client closes the dialog. The frames open and close with the
// field `state` ("initial", "normal", "collapsed") of the view model "dialog_close_view", bound
// as `closeView`, which the client sets.
//
//   popup_dialog({{"title", bind("tr(\"error_title\")")}, {"autosize", true}, {"spacing", 30},
//                 {"body", list(text(...)({...}))}})({
//       DBJavaScriptContext({{"name", "view"}, {"model_name", "error_view"}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view CLOSE_DIALOG_EVENT = "close_dialog";
inline constexpr std::string_view DIALOG_EXPAND_ANIMATION =
    "/client_ext/ui/shared/dialog_expand.act";
inline constexpr std::string_view DIALOG_COLLAPSE_ANIMATION =
    "/client_ext/ui/shared/dialog_collapse.act";
inline constexpr std::string_view DIALOG_FADE_IN_ANIMATION =
    "/client_ext/ui/shared/dialog_fade_in.act";
inline constexpr std::string_view DIALOG_FADE_OUT_ANIMATION =
    "/client_ext/ui/shared/dialog_fade_out.act";

// The framed dialog: a screen-filling modal root (autotest tag `name`) over two background layers
// "bg_fill" (a scene blur with `blur`, else `fade_color`, black at 0.7), the outside-tap overlay
// "close_handler_overlay" and the frame "body_bound" with its decor and its body "body" (tag
// "notification_window"): `body_root`, the bar "upperbar" (55 points, with the `title` and the
// close button), the content box (tag "box") holding `body`, and a 15-point footer.
//
// Closing: while `can_close` is absent or true (a live binding switches it), a tap outside the
// body and the close button send "close_dialog" to the owner, then `close_event` (default target)
// when given, then play `close_sound_event` (SOUNDS.CLOSE); Esc and Back send the same events
// without a sound. `can_close` false switches all three off and hides the close button.
//
// Height: `autosize` (the content's height, growing with `size_factor`; `body_paddings` kept free
// left and right), else `vfixed` points, else `vfill` (0.8) of the screen; width `hfill` (1) of
// the screen. The content box has static spacing and padding `spacing` (10) and dynamic spacing
// and padding `dynamic_spacing` (false). `safe_area` (SafeAreaOperation, SUM) applies to the
// close button's right side and both sides of the content box. `icon_scale` (1) scales the close
// icon.
//
// A second call on the result appends to the root (the data contexts that `title` and `body`
// read, say).
Node popup_dialog(const Record& props = {}, const Site& site = Site::current());

// A bare screen-filling modal control "fade_dialog" whose whole subtree fades in and out with
// `closeView.state` (the state variable `color_factor` as a multiply-alpha tint). Its one prop
// `body` (a control, a component or a list of them) brings the look and the close handling.
Node fade_dialog(const Record& props = {}, const Site& site = Site::current());

// The close button "close_btn" (tag "close_btn"): 80 points wide and as high as its parent, the
// close icon `icon_scale` (1) times its natural size 5 points above the bottom, shown while
// `can_close` (absent: shown). A click sends "close_dialog" to the owner, then `close_event`
// (default target) when given, then plays `close_sound_event` (SOUNDS.CLOSE). Callers add the
// anchors and, where Esc/Back should close, focus, keyboard input and a back handler.
Node close_dialog_button(const Record& props = {}, const Site& site = Site::current());

// The look of a dialog's panel, "decor": it fills its control and stays out of its layout. A
// nearly opaque dark fill with 1-point lines along the top and bottom edges; over it the faint
// tiled dots (`dots_inset` points, 0, clear of the top and bottom), the side ornament fitted to the
// left edge and mirrored to the right, the glow at three times its size centred on the top edge
// and, with `corners`, the corner ornament in all four corners, 0.3 of the width wide and fading
// towards the sides. Its pictures come from `atlas` when given.
Node dialog_decor(const Record& props = {}, const Site& site = Site::current());

// The flow event emitter of "close_dialog", without data, to the owner, on `trigger` (click).
Node EmitCloseDialog(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

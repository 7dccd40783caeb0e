// The dark lobby kit: framed boxes with bright side lines, translucent backgrounds and stripes
// inset by the box metrics of `D`, glowing highlights, the thin scrollbar, the dark buttons, the
// tooltip's body and arrow, and the dark progress bar.
//
// Lobby modules use the kit as the record `dark_theme`, which holds exactly these builders:
//
//   dark_theme.box()({
//       {"name", "news_box"},
//       Size({{"fill", 1}}),
//       dark_theme.box_content_border_bg(),
//       vscroll()({...}),
//   })
//
// Every builder takes one props record (read once, when the prototype is built; a prop may be a
// literal or a live binding) and returns a control in the two-call form: the second call adds the
// name, size and further children after the builder's own. A block has no size rule of its own
// unless its comment gives one; callers usually give it a size rule filling the parent.
// Offsets and insets are points; a negative offset widens a background past its inset.
#pragma once

#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::dark {

inline constexpr std::string_view HIGHLIGHT_GLOW_ANIMATION =
    "/client_ext/ui/shared/highlight_glow.act";

// Accent lines.
// The bright side stroke, its natural width and `vscale` (1) times its natural height: with
// `left` its left edge `left` - 1.5 points from the parent's left edge, with `right` its right
// edge likewise from the right edge, vertically centred; with neither it has no anchor rule.
Node accent_sideline(const Record& props = {}, const Site& site = Site::current());
// The bright line at its natural size, centred, its bottom edge 1.5 points below the parent's;
// `left_safe_area` and `right_safe_area` are its safe-area operations (none).
Node accent_underline(const Record& props = {}, const Site& site = Site::current());
// The same line on the top edge, 1.5 points above it.
Node accent_overline(const Record& props = {}, const Site& site = Site::current());

// Boxes: nine-patch frames with continuous edges. These three ignore their props.
// The standard frame, caps 2, named "box".
Node box(const Record& props = {}, const Site& site = Site::current());
// The brighter frame, also named "box".
Node accent_box(const Record& props = {}, const Site& site = Site::current());
// A scene blur "blur_bg" inset D.BOX_BORDER_WIDTH under a standard "box" filling the control.
Node blurred_box(const Record& props = {}, const Site& site = Site::current());
// A `box` with a side line on its right edge: `offset` (0) as the line's `right`, `vscale` (1).
Node box_with_right_sideline(const Record& props = {}, const Site& site = Site::current());
// A `box` with side lines on both edges: `left` (0), `right` (0), `vscale` (1).
Node box_with_sidelines(const Record& props = {}, const Site& site = Site::current());

// Backgrounds: colour rectangles placed by anchors, their offsets added to the inset.
// Full-height stripes inset D.BOX_CONTENT_SPACING + `left` (0) and + `right` (0) from the sides:
// in D.BOX_BRIGHT_BG with an accent underline (unless `underline` is false; `left_safe_area` and
// `right_safe_area` go to it), in D.BOX_BRIGHT_BG, D.BOX_NORMAL_BG and D.BOX_SECTION_BG.
Node box_vertical_button_bg(const Record& props = {}, const Site& site = Site::current());
Node box_vertical_bright_bg(const Record& props = {}, const Site& site = Site::current());
Node box_vertical_content_bg(const Record& props = {}, const Site& site = Site::current());
Node box_vertical_section_bg(const Record& props = {}, const Site& site = Site::current());
// Full-width stripes inset D.BOX_CONTENT_SPACING + `top` (0) and + `bottom` (0): in
// D.BOX_BRIGHT_BG, D.BOX_NORMAL_BG and D.BOX_SECTION_BG.
Node box_horizontal_button_bg(const Record& props = {}, const Site& site = Site::current());
Node box_horizontal_content_bg(const Record& props = {}, const Site& site = Site::current());
Node box_horizontal_section_bg(const Record& props = {}, const Site& site = Site::current());
// A box's inside up to its padding, inset D.BOX_BORDER_PADDING + `fill` (0) on every side: in
// D.BOX_NORMAL_BG, in D.BOX_SECTION_BG, and the gradient picture stretched both ways.
Node box_content_border_bg(const Record& props = {}, const Site& site = Site::current());
Node box_section_border_bg(const Record& props = {}, const Site& site = Site::current());
Node box_gradient_border_bg(const Record& props = {}, const Site& site = Site::current());
// Inset D.BOX_CONTENT_SPACING + `fill` (0): in D.BOX_NORMAL_BG and D.BOX_BRIGHT_BG.
Node box_content_bg(const Record& props = {}, const Site& site = Site::current());
Node bright_bg(const Record& props = {}, const Site& site = Site::current());
// Inset `fill` (0): in D.BOX_NORMAL_BG and D.BOX_SECTION_BG.
Node content_bg(const Record& props = {}, const Site& site = Site::current());
Node section_bg(const Record& props = {}, const Site& site = Site::current());

// Highlights along the parent's bottom edge (anchored left, right and bottom at 0): `fill` times
// the parent's height, else the picture's own height; `left_safe_area`, `right_safe_area`.
// The glowing one (autotest tag "glowing") brightens from "dim" to "bright" when it is created,
// playing HIGHLIGHT_GLOW_ANIMATION; its tint is the state variable `highlight_color`.
Node glowing_highlight(const Record& props = {}, const Site& site = Site::current());
Node static_highlight(const Record& props = {}, const Site& site = Site::current());

// The scrollbar, complete after the first call: the full-height track in D.SCROLL_BG, `width`
// (4) wide with its right edge `offset` (0) points in, and the hiding vertical indicator of the
// enclosing scroll area in D.SCROLL with the same props.
Node scrollbar_bg(const Record& props = {}, const Site& site = Site::current());
Node scrollbar(const Record& props = {}, const Site& site = Site::current());

// The dark button, firing on release (the toolkit's button; the second call adds name, size,
// autotest tag, flow events and sounds). States "normal", "pressed" and "disabled", each with the
// state variables `fill_color` and `text_color` from `normal_fill_color`, `pressed_fill_color`,
// `disabled_fill_color`, `normal_text_color`, `pressed_text_color`, `disabled_text_color`, and the
// extra variables of `ext_normal_props`, `ext_pressed_props`, `ext_disabled_props` (pressed and
// disabled fall back to normal). The frame: with `blur` a blurred box (bright with `accent`),
// else with `accent` the bright box, else with `borderless` a frameless box, else the standard
// box; `boxless` draws none. The fill "bg" covers the button when `borderless`, else lies inside
// the frame (D.BOX_BORDER_PADDING). With `text` a label "label" (`font`, `word_wrap`, `fitting`)
// in `text_color`, inset `border` (D.BOX_BORDER_PADDING) + 2. A present `enabled` switches the
// input (disabled shows "disabled"); without it the button is always enabled.
Node button(const Record& props = {}, const Site& site = Site::current());
// A button on a corner gradient: the dark button's states, whose entries also take the corner
// colours of `normal_gradient_props`, `pressed_gradient_props`, `disabled_gradient_props`
// (QuadGradient props; pressed and disabled fall back to normal) and `border_color` from
// `normal_border_color`, `pressed_border_color`, `disabled_border_color`. The full-size fill "bg"
// draws the gradient; `blur` adds a scene blur beneath it, `border` an outline "border" of that
// width in `border_color`, `tag` an autotest tag, `enabled` the input switch; the label is the
// dark button's, inset `border` (D.BOX_BORDER_PADDING).
Node gradient_button(const Record& props = {}, const Site& site = Site::current());

// The dark body of an information bubble, for a host that holds a lesson pop-up state
// (`PopupState`) on an ancestor: a control "tooltip_body" `width` points wide (required), centred
// horizontally at `vertical` and vertically at `horizontal` when given, as high as its text
// block times `body_vscale`; a framed section box with side lines of `body_vscale`, and the
// pop-up's text block of `text` and `align` in `font_color`.
Node tooltip_body(const Record& props = {}, const Site& site = Site::current());
// The bubble's arrow "tooltip_arrow", centred horizontally: a 7-point square times `arrow_scale`
// holding a rectangle in `arrow_color`. It ignores its props.
Node tooltip_arrow(const Record& props = {}, const Site& site = Site::current());

// The dark progress bar: the track, as wide as the bar and as high as its picture, its bottom
// 0.5 points below the bar's; over it a row as high as its tallest child holding the fill, tinted
// `progress_color`, at least 6 points wide, taking the share `progress` (0 to 1) of the row and
// shown while `has_progress`. The caller gives the width and a height of the tallest child.
Node progress_bar(const Record& props = {}, const Site& site = Site::current());

// The kit's builders, in the order of its record.
#define UI_DARK_THEME_BUILDERS(M) \
  M(accent_sideline)              \
  M(accent_underline)             \
  M(accent_overline)              \
  M(accent_box)                   \
  M(box)                          \
  M(box_with_right_sideline)      \
  M(box_with_sidelines)           \
  M(box_vertical_bright_bg)       \
  M(box_vertical_button_bg)       \
  M(box_horizontal_button_bg)     \
  M(box_horizontal_content_bg)    \
  M(box_horizontal_section_bg)    \
  M(box_vertical_content_bg)      \
  M(box_vertical_section_bg)      \
  M(box_gradient_border_bg)       \
  M(box_section_border_bg)        \
  M(box_content_border_bg)        \
  M(box_content_bg)               \
  M(content_bg)                   \
  M(bright_bg)                    \
  M(section_bg)                   \
  M(glowing_highlight)            \
  M(static_highlight)             \
  M(scrollbar_bg)                 \
  M(scrollbar)                    \
  M(blurred_box)                  \
  M(progress_bar)                 \
  M(button)                       \
  M(gradient_button)              \
  M(tooltip_body)                 \
  M(tooltip_arrow)

#define UI_DARK_THEME_FIELD(name) BuilderRef name{#name, &dark::name};

// The kit as the record that lobby modules load: `dark_theme.box()`, and each builder a value
// for props that take one.
struct DarkTheme {
  UI_DARK_THEME_BUILDERS(UI_DARK_THEME_FIELD)
  // Every builder of the record, in its order.
  std::vector<BuilderRef> entries() const;
};

#undef UI_DARK_THEME_FIELD

}  // namespace ui::dark

namespace ui {
inline constexpr dark::DarkTheme dark_theme{};
}  // namespace ui

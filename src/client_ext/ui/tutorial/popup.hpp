// The lesson pop-up kit: a light-blue speech bubble with a lesson's text beside the control the
// lesson is about, and the pieces it is made of, which other bubbles (the options tooltip, the
// dark kit's tooltip) reuse.
//
//   tutorial_popup_left({{"lesson", "play_battle_1"},
//                        {"completion_event", "lobby.battle"},
//                        {"enabled", bind("funnel.lessons.play_battle_1")},
//                        {"state", lesson_popup_state("play_battle_1")},
//                        {"text", bind(R"(tr("tutor_play_battle_1"))")},
//                        {"width", 512}})({
//       play_button(...),
//   })
//
// A placement wraps the control of its second call in a linear layout that also holds the
// lesson hook, the pop-up state and the bubble holder "tutorial_popup", which takes no room. While
// the bubble shows (`popup_visible`) a placement with a `lesson` draws the wrapper, the wrapped
// control with it, in the lesson layer "tutorial_layer", above the layer's dimming.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

inline constexpr std::string_view TUTORIAL_LAYER = "tutorial_layer";
inline constexpr std::string_view POPUP_APPEAR_ANIMATION =
    "/client_ext/ui/tutorial/popup_appear.act";
inline constexpr std::string_view POPUP_DISAPPEAR_ANIMATION =
    "/client_ext/ui/tutorial/popup_disappear.act";
inline constexpr std::string_view VPOPUP_ARROWS =
    "/client_ext/sprites/tutorial/vpopup_arrows.sprite";
inline constexpr std::string_view HPOPUP_ARROWS =
    "/client_ext/sprites/tutorial/hpopup_arrows.sprite";

// The bubble colour, and the points between the arrow's centre line and the near end of the body
// in the "_left" and "_right" placements.
inline constexpr Color POPUP_BUBBLE_COLOR{0.0, 0.65, 1.0, 1.0};
inline constexpr double POPUP_ARROW_INSET = 24;

// The bubble holder "tutorial_popup": shown while the state variable `popup_visible` holds, with a
// debug marker over its subtree. Reads no props; the second call adds the bubble.
Node popup(const Record& props = {}, const Site& site = Site::current());

// The pop-up's state holder, "hidden" or "active" as `state` says (a literal or live binding;
// "active" when not given), setting `popup_visible`, `popup_offset`, `arrow_color`, `arrow_scale`,
// `body_color`, `body_vscale` and `font_color` for the controls under it. Going active plays
// POPUP_APPEAR_ANIMATION, going hidden POPUP_DISAPPEAR_ANIMATION.
Node PopupState(const Record& props = {}, const Site& site = Site::current());

// A bubble's text block, 10 points in from the body's sides and at least 64 points high: `text`
// (a translated text or a live binding) in white at size 18, tinted `font_color`, aligned by
// `align` (centre and middle when not given) and wrapped to the block's width.
Node popup_text(const Record& props = {}, const Site& site = Site::current());

// A bubble's body "popup_body", `width` points wide (required) and as high as its text block
// times `body_vscale`, filled with `body_color`; centred horizontally at `vertical` and vertically
// at `horizontal` when given. Holds `popup_text` of `text` and `align`, and the strips
// "ppa_correction_left" and "ppa_correction_right" over its two side edges.
Node popup_body(const Record& props = {}, const Site& site = Site::current());

// A bubble's arrow "popup_arrow": frame `frame` (0 when not given) of the vertical arrows (frame 0
// stands above the body, 1 below) or of the horizontal ones (0 left of the body, 1 right), tinted
// `arrow_color`, its natural size times `arrow_scale`, centred on the bubble's axis.
Node vpopup_arrow(const Record& props = {}, const Site& site = Site::current());
Node hpopup_arrow(const Record& props = {}, const Site& site = Site::current());

// The eight placements, each a control in the two-call form whose second call adds the wrapped
// control (last) and the wrapper's own name, size and components. Props:
//   lesson            the lesson name; without one, no name in the hook and no move into the
//                     lesson layer
//   completion_event  the lesson's completion event (absent)
//   completion_mode   LessonCompletionMode flags (WHEN_ENABLED | WHEN_POPUP_ACTIVE)
//   enabled           the hook's `enabled`; a literal false stays false (true)
//   state             "active" or "hidden", literal or live ("active")
//   text              the bubble's text (none)
//   width             the body's width in points, required
//   align             the text's content alignment (centre and middle)
//   arrow_offset      shift of the whole bubble along the wrapped control's edge, in points (0)
// The bubble stands above (top), below (bottom), left or right of the control, its arrow towards
// it; "_right" and "_left" move the body so that the arrow stands POPUP_ARROW_INSET points from
// the body's left or right end.
Node tutorial_popup_top(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_top_left(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_top_right(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_bottom(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_bottom_left(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_bottom_right(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_left(const Record& props = {}, const Site& site = Site::current());
Node tutorial_popup_right(const Record& props = {}, const Site& site = Site::current());

// A placement's `state` for a lesson: "active" while the tutorial flags the lesson
// (`tutorial.lessons.LESSON` is truthy), else "hidden". The binding records `site`, so that a
// fault in it names the declaration that placed the lesson.
Value lesson_popup_state(std::string_view lesson, const Site& site = Site::current());

}  // namespace ui

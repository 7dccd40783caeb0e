// The scroll indicators that show only while their scroll area's content can scroll.
//
// Each is placed as a child of a scroll area, beside its content, and follows that area. It
// starts hidden (transparent white) and fades in with the appear animation once the content no
// longer fits, and out with the disappear animation when it fits again. The standard bars are
// the colour bars with the system's defaults, flush with the area's right or bottom edge:
//
//   vscroll()({
//       {"name", "list"},
//       Size({{"fill", 1}}),
//       Clip(),
//       scroll_content()({...}),
//       std_hiding_vscrollbar({{"offset", 5}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view SCROLLBAR_APPEAR_ANIMATION =
    "/client_ext/ui/shared/scrollbar_appear.act";
inline constexpr std::string_view SCROLLBAR_DISAPPEAR_ANIMATION =
    "/client_ext/ui/shared/scrollbar_disappear.act";

// A vertical indicator `size` points wide (required) along the area's full height, drawn in the
// state variable `scrollbar_color`. Props: `min_size` (the thumb's least length), `hide_on_idle`
// (also hide while no scroll input comes), `visible_color` (COLOR.WHITE), `hidden_color`
// (COLOR.TRANSPARENT_WHITE), `appear_animation`, `disappear_animation` (the files above).
Node color_hiding_vscrollbar(const Record& props, const Site& site = Site::current());
// The same across the area's full width, `size` points high; the indicator itself also hears
// hide-when-fit and `hide_on_idle`.
Node color_hiding_hscrollbar(const Record& props, const Site& site = Site::current());

// The vertical colour bar anchored `offset` (0) points in from the right edge: `size` (3),
// `visible_color` (COLOR.WHITE_ALPHA_05).
Node std_hiding_vscrollbar(const Record& props = {}, const Site& site = Site::current());
// The horizontal colour bar anchored `offset` (0) points up from the bottom edge: `size` (5),
// `visible_color` (COLOR.WHITE_ALPHA_05).
Node std_hiding_hscrollbar(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

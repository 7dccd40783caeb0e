// The options tooltip: a small info icon whose press opens a speech bubble with an explanatory
// text, drawn in the pop-up layer, and whose bubble closes on the next press anywhere.
//
//   tooltip({{"text", bind(R"(tr("options_fov_hint"))")}, {"right", true}, {"width", 680},
//            {"body_fn", dark_theme.tooltip_body}, {"arrow_fn", dark_theme.tooltip_arrow}})({
//       Size({{"content", 1}}),
//       Anchor({{"right", 0}, {"vcenter", 0}}),
//       AutotestTag("info"),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::options {

inline constexpr std::string_view INFO_ICON = "/client_ext/sprites/shared/info-icon.sprite";
// How far the arrow stands from the body's near end when the body reaches to one side.
inline constexpr double TOOLTIP_ARROW_INSET = 24;

// The icon button: a data context of `show_hint` (false), `text`, `offset` (0) and `visible`
// (true), each a literal or live binding; the white info icon, with a 7.5-point hit margin,
// shown while `visible`; a click sets `show_hint`. Its one child is the lesson kit's bubble
// holder "tutorial_popup", horizontally centred at `offset` on the icon, top edge on the icon's
// (bottom edge with `bottom`), shown and drawn in "popup_layer" while the bubble is active (while
// `show_hint` holds). The bubble "bubble" (any press, inside or out, clears `show_hint`) stacks the
// body of `body_fn` (popup_body: `width` (400) wide, the text aligned left and middle, shifted
// `width` / 2 - TOOLTIP_ARROW_INSET to the right with `right`, as far to the left with `left`)
// and the arrow of `arrow_fn` (vpopup_arrow) under it, pointing down at the icon; with `bottom`
// the bubble opens below the icon, the arrow above the body pointing up.
Node tooltip(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::options

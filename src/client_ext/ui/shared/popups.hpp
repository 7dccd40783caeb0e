// Small anchored pop-up menus: a framed box of rows that opens next to the control that asked for
// it (the opener) and closes on a press outside it, drawn in the layer "popup_layer" above every
// screen.
//
//   control()({
//       {"name", "more"},
//       DBContext({{"show_menu", false}}),
//       DBSetValue({{"property_expression", expr("@show_menu")},
//                   {"value_expression", expr("!show_menu")}}),
//       popups::popup({{"visible", bind("show_menu")}, {"right", true},
//                      {"close_property_expression", expr("@show_menu")},
//                      {"body", list(popups::button({{"text", "Kick"}, {"event_name",
//                      "kick"}}))}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::popups {

inline constexpr std::string_view POPUP_LAYER = "popup_layer";

// The pop-up "popup_origin", as large as the opener and out of its layout, shown and drawn in
// "popup_layer" while `visible` holds. Its box "popup_box" (`width` (300) points wide, as high as
// its rows; the dark kit's box with an overline and an underline behind the `body` rows) stands
// by the first placement flag given of `center`, `right`, `left`, `top`, else below the opener,
// `offset` (-3, in an anchor rule's sense) from its edge. A press outside the box, and outside the
// opener unless `keep_open_on_parent_click` is false, sends `close_event_name` (default target),
// then writes false into `close_property_expression`. `modal` adds a modal input blocker.
Node popup(const Record& props = {}, const Site& site = Site::current());

// A menu row "button", 50 points high: `text` (H2; `text_color` fixed, else the state's colour)
// on a background inset by the box's padding; a click sends `event_name` with `event_data`, then
// `close_event_name`. `visible` switches it when given; `tag` is its autotest tag.
Node button(const Record& props = {}, const Site& site = Site::current());

// A caption row "label", 40 points high: `text` in H2_BOLD, `text_color` (D.SECTION_CONTENT).
Node label(const Record& props = {}, const Site& site = Site::current());

// The layer control "popup_layer" that open pop-ups draw in; no size, no components.
Node overlay(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::popups

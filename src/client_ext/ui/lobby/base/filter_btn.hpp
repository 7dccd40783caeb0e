// A tab of a filter row: normal, pressed or selected, sending its filter event on a click.
//
//   DBForEach({{"data", bind("view.filters")}})(
//       filter_btn({{"event_name", "events.filter"},
//                   {"event_data", bind("item.name")},
//                   {"title", bind("tr(item.title)")},
//                   {"normal_state", bind(R"(if item.name == view.filter then "selected"
//                                            else "normal")")},
//                   {"pressed_state", ...}})({Size({{"hfill", 1}})}))
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

// The tab, firing on release. Props:
//   tag                            autotest tag (the live binding of `item.name`)
//   normal_state, pressed_state    the states the button switch shows idle and pressed ("normal",
//                                  "pressed"; literal or live); pressed outside and hovered show
//                                  the normal one
//   event_name, event_data         the flow event sent on a click, with no event target
//   sound                          played on a click (SOUNDS.TAB_SWITCH)
//   thumbnail, title, font (H2), fitting (reduce)   the picture and the text in the middle
//   show_badge                     a new-content badge 5 points from the top right (false)
//   normal_/pressed_/selected_fill_color, normal_/pressed_/selected_content_color
//                                  the colours of the states "normal" (D.BOX_NORMAL_BG,
//                                  COLOR.WHITE_ALPHA_05), "pressed" (D.BOX_BRIGHT_BG,
//                                  COLOR.WHITE_ALPHA_075) and "selected" (D.BOX_SECTION_BG,
//                                  D.SECTION_CONTENT), as the state variables `fill_color` and
//                                  `content_color`
// Its face is full width and 54 points high.
Node filter_btn(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby

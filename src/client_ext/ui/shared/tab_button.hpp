// The lobby's tab: a dark box with a caption that looks selected while its page shows.
//
//   tab_button({{"text", bind(R"(tr("clans_list"))")},
//               {"font", fonts.H3},
//               {"selected", bind("flow.active_states.ClansList")},
//               {"top", D.BOX_BORDER_PADDING},
//               {"bottom", D.BOX_BORDER_PADDING}})({
//       {"name", "list_tab"},
//       LinearLayoutHint({{"grow", 1}}),
//       EmitFlowEvent({{"name", "clans.list"}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The button "tab_button", firing on release; the second call adds its size, weight, tag,
// visibility, badges and emitters. Props: `text` (the caption), `font` (H3), `selected` (a flag
// or live binding: the selected look), `top` and `bottom` (points the box keeps free above and
// below; 0). Selected, the box "tab_bg" is bright with the accent underline "tab_underline" and
// the caption "tab_text" accent-bright; otherwise the box is dim and the caption regular. While
// pressed its content is at half alpha.
Node tab_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

// A check mark with a label that sends a flow event when tapped. It keeps no state: the mark
// changes when the model behind `value` has flipped it.
//
//   check_box({{"value", bind("view.onlyOpen")},
//              {"text", bind(R"(tr("clan_only_open"))")},
//              {"event", "clans.toggle_only_open"}})({{"name", "only_open"}})
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A button "check_box" as large as its row: `check_mark` of `value` and `color`, then, with a
// `text`, the label "label" in `font` (H3) and `text_color` (D.CHECK_BOX_TEXT_COLOR), 15 points
// apart. A tap sends `event` with `event_data` (by default the binding "falsy(value)": the value
// it would turn to) to the default target, and plays CLICK. `value` is in a data context under
// that name.
Node check_box(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

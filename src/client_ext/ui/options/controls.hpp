// The settings kit of the options screen: title lines, groups whose rows wrap into lines, switch
// rows, slider rows and button rows, and the scrolling page every tab lays its groups out on.
// Rows keep no setting: each shows the value its caller binds and reports a change only as the
// flow event its caller names, with the new value as data, to the default target.
//
//   options_page({{"tag", "general_options"}, {"contexts", list(DBFlowData(...))},
//                 {"contents", list(group({{"title", tr("options_audio_title")},
//                                          {"contents", list(switch_({...}),
//                                          slider_setting({...}))}}))}})
//
// Each row builder returns a control its caller may call once more (a visibility switch, a
// line-break hint, a data context). The title props are `title`, `tooltip`, `tooltip_width`,
// `tooltip_right` and `tooltip_bottom`.
#pragma once

#include "client_ext/ui/options/controls/slider.hpp"
#include "client_ext/ui/options/controls/slider_sprint_lock.hpp"
#include "client_ext/ui/options/controls/switch.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::options {

// The title props of `props`, those it gives.
Record title_props(const Record& props);

// The title line "title_line", or nothing without `title` (a tooltip alone builds nothing): a
// row inset 10 from both sides, as high as its tallest child, 16 apart: the title in white H3,
// sized to it and centred vertically, then, with `tooltip`, the info tooltip of that text, width
// `tooltip_width`, placed by `tooltip_right` and `tooltip_bottom`, with the dark theme's body and
// arrow, centred vertically and tagged "info".
Value title_setting(const Record& props = {}, const Site& site = Site::current());

// A full-width column "group", 12 apart: the header "group_header" (inset 10 from the left, 16
// apart: the title in white H3 at the bottom, and with `tooltip` the info tooltip of its default
// width and placement, tagged "info"), then the flow "group_rows" of `contents` (a list of rows),
// 20 between lines and nothing between the rows of a line, which wrap when the next row's share
// of the width no longer fits.
Node group(const Record& props = {}, const Site& site = Site::current());

// A column "slider_setting", 5 apart, half its parent's width: the title line, then the slider of
// the row's `value`, `min_value`, `max_value`, `thumb_text` and `tag` (thumb font REGULAR, thumb
// 60 wide), inset 13 from both sides, 32 high, tagged "slider" too, with a hit margin of 10
// above and below, sending `event` with the slider's value at every change of it.
Node slider_setting(const Record& props = {}, const Site& site = Site::current());

// A column "btn_setting", 5 apart, half its parent's width: the title line, then the standard
// options button "button" of `text`, 300 by 40, 10 from the left, sending `event_name` (no data)
// on a click.
Node btn_setting(const Record& props = {}, const Site& site = Site::current());

// The scrolling page of an options tab: a vertical scroll area filling its parent, clipping,
// content that fits aligned left and centred vertically, tagged `tag` and holding `contexts` (a
// list of data context components); its content "scroll_content", a column of the `contents`
// groups 40 apart, with 15 before the first and after the last (plus the bottom safe-area
// inset), filling the width up to 1000 and centred; at the right edge the dark theme's scrollbar
// background and its hiding scrollbar.
Node options_page(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::options

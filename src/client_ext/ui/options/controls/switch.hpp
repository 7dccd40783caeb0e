// The options switch: a row of segments, one per option, of which the one keyed by the row's
// value shows selected; a click on a segment reports its key as the row's event. The row keeps
// nothing: it shows what its caller binds and the client applies the change.
//
//   switch_({{"title", tr("options_sound_use_headphones")},
//            {"value", bind("general_options.sound_use_headphones")},
//            {"options", Record{{"true", tr("common_on")}, {"false", tr("common_off")}}},
//            {"event", "set_sound_use_headphones"},
//            {"tag", "use_headphones"}})
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::options {

inline constexpr std::string_view SWITCH_BUTTON_KEY =
    "client_ext.ui.options.controls.switch_button";

// The switch row (the kit's `switch`; a trailing underscore as the word is C++'s): a column, 5
// apart, `weight` (0.5) of its parent's width and as high as its children, tagged `tag` when
// given; the title line of the title props (`title_setting`), then the segment box "switch_box"
// inset 10 from both sides, holding the dark theme's box and the 40-point segment row "segments"
// (BOX_CONTENT_SPACING apart, BOX_BORDER_PADDING from its ends). The row carries the context
// `value`, `enabled` (true), `options` and `event`, exposed to the segments; its input passes
// only while `enabled` holds, and its state "enabled" or "disabled" (following `enabled`) tints
// everything below it opaque white or white at alpha 0.5. One segment of SWITCH_BUTTON_KEY per
// entry of `options` (a record of labels by option key, or a list), in order. Nothing else is
// needed: an empty or missing `options` shows the empty box.
Node switch_(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::options

// The options slider: a horizontal track over which a finger drags a value between a minimum and
// a maximum, with the value's share filled and a blue-grey thumb standing at it.
//
//   slider({{"value", bind("general_options.sound_volume_master")},
//           {"min_value", bind("general_options.min_sound_volume")},
//           {"max_value", bind("general_options.max_sound_volume")},
//           {"thumb_size", 60}, {"thumb_text", bind(R"(format("{:.0f}", x))")},
//           {"thumb_font", fonts.REGULAR}})({
//       Size({{"hfill", 1}, {"vfixed", 32}}),
//       EmitFlowEvent({{"trigger", Trigger.VALUE_CHANGED}, {"name", "set_x"},
//                      {"data", state_var(std::string(input::kSliderValue))}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::options {

inline constexpr std::string_view SLIDER_UP_ANIMATION =
    "/client_ext/ui/options/controls/slider_up.act";
// The state variable under which the slider holds its dragged value (what a value change sends).
inline constexpr std::string_view SLIDER_VALUE = "slider_value";

// A button with a button state switch at its defaults and the state holder "normal" (thumb pivot
// (0, 0)) / "pressed" (thumb pivot (0, 0.9)), both transitions playing SLIDER_UP_ANIMATION; the
// slider facility on the horizontal axis with `value`, `min_value` and `max_value` (each a number
// or live), which raises the value-changed trigger at every change a drag makes and holds the
// dragged value as the state variable SLIDER_VALUE. Beneath its children, the dark theme's box
// kept out of the layout, reaching BOX_BORDER_PADDING beyond the slider on every side; then the
// child "progress_fill" (full height, BOX_NORMAL_BG) and the child "thumb" (full height,
// `thumb_size` (40) wide, 0x436784FF, tag "thumb"), which holds the text `thumb_text` in
// `thumb_font` (SECTION_CONTENT, over the inherited tint), centred, only when `thumb_font` is
// given. Tagged `tag` when given. The caller gives the size.
Node slider(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::options

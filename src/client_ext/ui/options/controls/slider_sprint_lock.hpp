// The sprint-lock slider: a vertical slider whose round thumb shows the sprint-lock picture and
// is framed in yellow while a finger holds it. It sends nothing of its own: its user adds what a
// value change does (an emitter on the value-changed trigger, reading the state variable
// SLIDER_VALUE of client_ext/ui/options/controls/slider.hpp).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::options {

inline constexpr std::string_view SPRINT_LOCK_SPRITE =
    "/client_ext/sprites/battle/sprint_lock.sprite";

// A control with pointer input, button behaviour and a button state switch at its defaults; the
// slider facility on the vertical axis (values growing upwards) with `value`, `min_value` and
// `max_value`; the state holder "normal" (frame transparent) / "pressed" (frame 0xFAD201FF). Its
// child "thumb", 40 by 40: a circle of MATERIALS.COLOR_CIRCLE in white at alpha 0.6 times the
// inherited tint, the sprint-lock picture at its natural size in its centre, and the frame
// "thumb_frame" without centre, 3-point caps, in the state's frame colour over the inherited
// tint, reaching 3 points beyond the thumb. The caller gives the size.
Node slider_sprint_lock(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::options

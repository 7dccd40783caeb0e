// The round progress ring that rank signs and award timers are drawn with. Modules use it as the
// record `bars`: `bars.round_progress({...})`.
#pragma once

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lib {

// A control "point" of up to four full-size layers, each present only when its prop is (false
// counts), drawn in this order: "bg_fill", the full disc of `bg_color` inset `fill_offset` (0);
// "bg_border", the picture `border_sprite` tinted `bg_border_color`, inset `border_offset` (0;
// negative lies outside the control); "fg_fill", the disc of `fg_color` from `angle_start`
// (-pi/2) to `angle_end` (3pi/2) cut at `progress`; "fg_border", the picture cut the same way,
// tinted `fg_border_color`. So the progress ring lies over the whole ring in the track colour.
Node round_progress(const Record& props = {}, const Site& site = Site::current());

struct Bars {
  BuilderRef round_progress{"round_progress", &lib::round_progress};
};

}  // namespace ui::lib

namespace ui {
inline constexpr lib::Bars bars{};
}  // namespace ui

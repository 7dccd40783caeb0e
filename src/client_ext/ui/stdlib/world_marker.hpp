// World markers: the component that keeps a control at the screen point of a world transform,
// and the particle components that markers and effects carry.
//
//   WorldMarker({{"transform", bind("item.source_transform")},
//                {"keep_on_screen", true}, {"border_indent", 20},
//                {"scale_start_distance", 10}, {"scale_end_distance", 50},
//                {"start_scale", 1.0}, {"end_scale", 0.5}})
//
// The runtime's marker (runtime/markers/world_marker.hpp) says how it places, scales and tints
// the control, and what it publishes for DBExpose: `on_screen`, `left_snap`, `right_snap`,
// `top_snap`, `bottom_snap`, `distance`, `position`, `scale`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Reads `transform` (required: a world transform record, a handle to one, or a live value
// yielding either), `world` (the world whose camera projects it; the battle's when not given),
// `keep_on_screen`, `border_indent`, `indent_safe_area`, and the distance scale
// (`scale_start_distance`, `scale_end_distance`, `start_scale`, `end_scale`) and distance colour
// (`color_start_distance`, `color_end_distance`, `start_color`, `end_color`) pairs. Every prop
// but `transform` is handed on only when present, so the runtime's defaults apply otherwise (no
// keeping on screen, no indents, neither scale nor colour). A pair is given whole or not at all.
Node WorldMarker(const Record& props, const Site& site = Site::current());

}  // namespace ui

// An icon drawn as a fill with an outline over it (team-lead crowns, player markers), from a
// sprite of two frames: 0 the fill, 1 the outline. Callers take it as `icon_with_outline`.
//
//   outlined_icon({{"sprite", state_var("icon")}, {"content", 0.7},
//                  {"icon_color", state_var("base")}, {"outline_color", state_var("outline")}})({
//       {"name", "crown"},
//       relation_states,
//   })
//
// Props: `sprite` (an asset path or state variable reference), `atlas` (the outline image's
// only), `content` (a factor of the sprite's natural size; absent: both images fill the control,
// which the caller sizes), `icon_color` and `icon_color_inherit` (multiply) for the fill,
// `outline_color` and `outline_color_inherit` (overwrite) for the outline. Both images keep
// their aspect ratio and stand at the centre; with `content` the control hugs the larger.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

Node outlined_icon(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle

// The capture point square (`client_ext/ui/battle/capture_point_progress`): a framed dark square
// filling from the bottom with a capture point's progress in its side's colour, with the
// point's label or icon in the middle.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

// The control "point" (no size rule: the caller sizes it). Props, each literal or live:
// `progress` (share of the inner height filled from the bottom), `state` ("neutral", "variant1"
// or "variant2"; without it the square has no state list), `variant1_color` (COLOR.GREEN) and
// `variant2_color` (COLOR.BLUE), `fill_color` (overrides the state's; without it the nearest
// holder's `fill_color`), `background_color` and `background_contour_color` (COLOR.BLACK),
// `contour_sprite` (its presence adds the frame), `bg_content` (a control placed between the
// frame and the background), `label_text` with `label_font` (the label exists only with both),
// `show_label`, `icon` (a sprite of the battle atlas), `show_icon`.
Node capture_point_progress(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle

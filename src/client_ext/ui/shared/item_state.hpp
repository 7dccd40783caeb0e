// The corner sign of item and award cells: locked, already received, or the item's level.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// "state_icon", the sign picture of the state variable `icon`, sized by `size` (a whole size
// rule component) or its natural size times `scale` (1), shown while `icon_visible`. Its state,
// first match wins: "locked" while `locked` holds, "checked" while `checked` holds, "invisible"
// while `level` is 0 or missing, "incomplete" while `level` differs from `level_max` (0), else
// "complete". `variant` ("small") picks the pictures now. Inside lies "level_label" (autotest tag
// "level"), the level "{:.0f}" in `level_color`, shown while `level_visible`, in `small_font`
// (TINY) above 99, else `font` (REGULAR), half a point left of centre from 10 on.
Node item_state(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

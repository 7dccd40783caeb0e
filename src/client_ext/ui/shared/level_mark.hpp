// The level badge of weapons and items: the level number on the badge picture.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view LEVEL_MARK_SPRITE =
    "/client_ext/sprites/shared/weapon-level-icon.sprite";

// "level_icon", the badge picture drawn with `color_inherit`, sized by `size` (a whole size rule
// component; the picture's natural size when not given), holding "level_text" (autotest tag
// "level") that fills it with `text` centred, in `font` (SMALL), `text_color` and
// `text_color_inherit`.
Node level_mark(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

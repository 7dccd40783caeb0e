// An icon beside a text, and the resource row built on it.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The row "iconic_text", 5 points between its "icon" (`sprite` at its natural size, 1.4 times
// with `big`) and its "text" (`text` in `font`, or else in the regular face set at `font_size`
// (18), in `font_color` (COLOR.WHITE)).
Node iconic_text(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

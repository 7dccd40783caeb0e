// A home tile with a white stripe, a title bar and a body.
//
//   titled_tile({{"title", tr("combat_pass")}, {"body", coming_soon_info_button()}})({
//       Size({{"hfill", 1}, {"vfixed", 115}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main {

inline constexpr double TITLED_TILE_STRIPE_HEIGHT = 3;
inline constexpr double TITLED_TILE_TITLE_HEIGHT = 23;
inline constexpr double TITLED_TILE_TITLE_FONT_SIZE = 18;

// The tile base of the same `align`, `sprite`, `draw_mode` and `color`, laid out top to bottom:
// a white stripe "stripe", full width and 3 high; "title_panel", full width and `title_height`
// (23) high in `title_color` (the shared CELL_HEADER_NORMAL_COLOR), holding "title": `title`
// ("") 10 points in from both sides, vertically centred, in `title_font` (the regular face set
// at `title_font_size` (18) in `title_font_color` (white)); and "body", full width, taking the
// height left over, in `body_color` (the shared CELL_NORMAL_COLOR), holding `body` (a control or
// a list of them). The caller gives the size.
Node titled_tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main

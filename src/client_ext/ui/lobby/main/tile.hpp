// The home tile base: a clipped panel over a blurred view of the scene behind it, or over a
// picture.
//
//   tile({})({
//       {"name", "roulettes"},
//       Size({{"hfill", 1}, {"vfixed", 110}}),
//       ...children...
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main {

// A control with the content alignment `align` (centred horizontally when not given) and a clip
// region. Its background, a control "tile_bg" filling it beneath its children and outside their
// layout, is chosen when the prototype is built: with `sprite` given (false included) the
// picture `sprite` drawn in `draw_mode` (aspect fill) and tinted `color` (white); without it a
// scene blur in the toolkit's colour and material. The caller adds size and children.
Node tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main

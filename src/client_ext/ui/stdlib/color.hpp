// Colour components: a control's tint and a corner gradient over its shapes.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// The control's tint: `color` (a colour, live binding or state variable reference) and
// `color_inherit` (a ColorInherit member), each handed on as given. Without `color` the tint
// keeps the runtime's default colour.
Node Colorize(const Record& props = {}, const Site& site = Site::current());

// Four corner colours blended over the control's shapes. Each corner takes the first present of
// its own prop (`tl_color` ...), its top or bottom edge (`t_color`, `b_color`), its left or right
// edge (`l_color`, `r_color`), then `color`; a corner with none of them is left out.
Node QuadGradient(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

// Text labels: the `Text` component and the `text` control that carries one.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// One text label. Props, each handed on when present (false included: `word_wrap` false is a
// choice): `text` (literal, translated string, live binding or state variable reference),
// `font` (a font spec), `color` (without it the runtime takes the font spec's colour),
// `color_inherit` (ColorInherit), `word_wrap`, `fitting` (TextFitting), `shadow_color`,
// `shadow_offset` (2D vector), `material_path`, `use_fastpath`.
Node Text(const Record& props = {}, const Site& site = Site::current());

// A control holding `Text` of the same props; the second call adds name, size and children.
Node text(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

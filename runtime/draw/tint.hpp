// Effective colours: how a control's tint combines with what its parent hands down.
//
// P is the parent's effective colour (white at the top), C the control's own colour (white when
// its tints set none). Modes, ColorInherit:
//   MULTIPLY_ALPHA (the default)  C.rgb, C.a * P.a    the parent's alpha fades the whole subtree,
//                                                     its hue stays with it
//   MULTIPLY                      C * P               hue and alpha both carry down
//   OVERWRITE                     C                   the parent is ignored
//   INHERIT                       P.rgb, C.a * P.a    the parent's hue, faded by the own alpha
//   PARENT_ALPHA                  C.rgb, P.a          the own hue at the parent's alpha
//   OVERRIDE                      C, and every descendant takes C whatever its own tint says
#pragma once

#include <optional>

#include "runtime/values/enums.hpp"
#include "runtime/values/value.hpp"

namespace ui::draw {

inline constexpr Color kWhite{1, 1, 1, 1};

Color multiply(Color a, Color b);
Color with_alpha(Color c, double alpha);

// What a control hands its children and its own shapes draw in. `mode` absent means
// MULTIPLY_ALPHA; a value of another enumeration is treated the same.
Color combine(Color parent, std::optional<Color> own, std::optional<EnumValue> mode);
bool is_override(std::optional<EnumValue> mode);

}  // namespace ui::draw

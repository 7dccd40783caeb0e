/*
 * Componentwise colour arithmetic, with combine choosing one formula for each inheritance mode.
 */
#include "runtime/draw/tint.hpp"

namespace ui::draw {

Color multiply(Color a, Color b) {
  return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

Color with_alpha(Color c, double alpha) {
  c.a = static_cast<float>(alpha);
  return c;
}

// combine gives OVERWRITE and OVERRIDE the same colour, so this test is what tells them apart.
bool is_override(std::optional<EnumValue> mode) {
  return mode && *mode == ColorInherit.OVERRIDE;
}

Color combine(Color parent, std::optional<Color> own, std::optional<EnumValue> mode) {
  const Color c = own.value_or(kWhite);
  const EnumValue m =
      mode && mode->type == &ColorInherit.type ? *mode : ColorInherit.MULTIPLY_ALPHA;
  if (m == ColorInherit.MULTIPLY) return multiply(c, parent);
  if (m == ColorInherit.OVERWRITE || m == ColorInherit.OVERRIDE) return c;
  if (m == ColorInherit.INHERIT) return Color(parent.r, parent.g, parent.b, c.a * parent.a);
  if (m == ColorInherit.PARENT_ALPHA) return with_alpha(c, parent.a);
  // Own alpha 0.5 under parent alpha 0.5 gives 0.25, with the own rgb kept.
  return with_alpha(c, c.a * parent.a);
}

}  // namespace ui::draw

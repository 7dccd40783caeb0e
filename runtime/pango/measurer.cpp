/*
 * Turns font records into shaper fonts and has the shaper measure text with them for layout.
 */
#include "runtime/pango/measurer.hpp"

namespace ui::pango {

draw::FontRef font_ref(const Record& font) {
  draw::FontRef f{std::string(draw::kDefaultFaceSet), draw::kDefaultFontSize, false, false};
  if (const Value& v = font.get("face_set"); v.is_text()) f.face_set = v.text();
  // A size of 0 or less keeps the default.
  if (const Value& v = font.get("size"); v.is_number() && v.number() > 0) f.size = v.number();
  f.bold = truthy(font.get("bold"));
  f.italic = truthy(font.get("italic"));
  return f;
}

Vec2 PangoTextMeasurer::measure(std::string_view text, const Record& font, double max_width,
                                bool wrap) const {
  // A maximum width of 0 or less counts as no limit, so the text stays unwrapped.
  const std::optional<double> width =
      wrap && max_width > 0 ? std::optional<double>(max_width) : std::nullopt;
  const Extent e = shaper_.measure(text, font_ref(font), width);
  return {e.width, e.height};
}

}  // namespace ui::pango

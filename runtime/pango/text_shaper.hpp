// Text shaping with Pango over one real font (DejaVu Sans, Debian's fonts-dejavu-core): every
// face set of the font table maps to it, bold and italic by weight and slant. Layout measures
// with the same shaper that drawing shows from, so a label is drawn exactly as it was measured.
//
// Sizes are in points at one device unit per point; hinting of metrics is off so that widths do
// not depend on where a label lands.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/draw/draw_list.hpp"

namespace ui::pango {

struct GObjectUnref {
  void operator()(void* p) const { g_object_unref(p); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

struct Extent {
  double width = 0, height = 0;
  int lines = 0;
  double baseline = 0;  // of the first line, from the top
};

class TextShaper {
 public:
  static constexpr std::string_view kFamily = "DejaVu Sans";

  // Throws std::runtime_error when the font cannot be loaded.
  TextShaper();
  ~TextShaper();
  TextShaper(const TextShaper&) = delete;
  TextShaper& operator=(const TextShaper&) = delete;

  // The natural extent of `text` (UTF-8; invalid bytes show as U+FFFD) in `font`, broken into
  // lines no wider than `wrap_width` when one is given (at word boundaries, inside a word only
  // when the word alone is wider).
  Extent measure(std::string_view text, const draw::FontRef& font,
                 std::optional<double> wrap_width = std::nullopt) const;

  // The font size a label is drawn at in a box of `w` x `h`: REDUCE shrinks the size until the
  // text fits (never grows it), FILL takes the largest size that fits; no fitting keeps the
  // font's size.
  double fitted_size(std::string_view text, const draw::FontRef& font, bool word_wrap,
                     std::optional<EnumValue> fitting, double w, double h) const;

  // A layout ready to draw: lines aligned by the horizontal Alignment flags within
  // `wrap_width` (or within the text's own width).
  LayoutPtr layout(std::string_view text, const draw::FontRef& font,
                   std::optional<double> wrap_width, EnumValue align) const;

  // The family the font map resolved for the regular face (for checks that the font is there).
  std::string resolved_family(const draw::FontRef& font) const;

 private:
  LayoutPtr make(std::string_view text, const draw::FontRef& font,
                 std::optional<double> wrap_width) const;

  mutable std::mutex mutex_;
  std::unique_ptr<PangoFontMap, GObjectUnref> font_map_;
  std::unique_ptr<PangoContext, GObjectUnref> context_;
};

// The Pango description of a font spec: the one family, the spec's size, bold as weight, italic
// as slant.
PangoFontDescription* describe_font(const draw::FontRef& font);

}  // namespace ui::pango

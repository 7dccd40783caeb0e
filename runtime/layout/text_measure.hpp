// How layout learns the size of a text. The core measures through this interface only, so that
// the text shaping library stays out of it; drawing uses the same measurer, so that what is
// measured is what is drawn.
#pragma once

#include <string_view>

#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui::layout {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // The size in points of `text` (valid UTF-8) set in `font` (a font spec record: `face_set`,
  // `size`, `bold`, `italic`). With `wrap`, lines break at spaces so that none is wider than
  // `max_width` where they can; a `max_width` of 0 or less means no limit.
  virtual Vec2 measure(std::string_view text, const Record& font, double max_width,
                       bool wrap) const = 0;
};

// A deterministic stand-in: every code point is `advance` ems wide, every line `line_height`
// ems high; a font without a size is set at `default_size` points. Explicit line breaks ("\n")
// start new lines; wrapping breaks at spaces and splits a word only when it alone is too wide.
class FallbackTextMeasurer final : public TextMeasurer {
 public:
  static constexpr double kDefaultSize = 16;
  static constexpr double kAdvance = 0.5;
  static constexpr double kLineHeight = 1.25;

  Vec2 measure(std::string_view text, const Record& font, double max_width,
               bool wrap) const override;
  // The font size a spec gives, or the default.
  static double font_size(const Record& font);
};

}  // namespace ui::layout

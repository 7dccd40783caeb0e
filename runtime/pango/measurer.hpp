// Layout's text measurer, backed by the shaper that drawing uses.
#pragma once

#include "runtime/layout/text_measure.hpp"
#include "runtime/pango/text_shaper.hpp"

namespace ui::pango {

// A font spec record as a shaper font: a missing face set or size takes the drawing defaults.
draw::FontRef font_ref(const Record& font);

class PangoTextMeasurer final : public layout::TextMeasurer {
 public:
  explicit PangoTextMeasurer(const TextShaper& shaper) : shaper_(shaper) {}
  Vec2 measure(std::string_view text, const Record& font, double max_width,
               bool wrap) const override;

 private:
  const TextShaper& shaper_;
};

}  // namespace ui::pango

/*
 * Checks measuring, wrapping and fitting of text, mostly by comparing one measurement with another
 * so that few pixel values are fixed. Font constants become a draw::FontRef through ref(), font
 * records through font_ref(), and both go to one shared shaper. The last test sends strings
 * through PangoTextMeasurer as well and expects the sizes the shaper gives.
 */
#include "runtime/pango/text_shaper.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/fonts.hpp"
#include "runtime/pango/measurer.hpp"

namespace ui::pango {
namespace {

draw::FontRef ref(const FontSpec& f) {
  return draw::FontRef{std::string(f.face_set), f.size, f.bold, f.italic};
}

// Built on the first call and shared by the tests; being const, it offers them only const methods.
const TextShaper& shaper() {
  static const TextShaper s;
  return s;
}

TEST(PangoShaper, EveryFaceSetOfTheFontTableResolvesToTheOneFont) {
  for (const auto& [key, value] : fonts.entries()) {
    if (!value.is_record()) continue;  // the text colours
    EXPECT_EQ(shaper().resolved_family(font_ref(value.record())), TextShaper::kFamily) << key;
  }
}

TEST(PangoShaper, BoldAndItalicChangeTheShapeSizeScalesIt) {
  const std::string text = "Matchmaking 42";
  const double regular = shaper().measure(text, ref(fonts.H3)).width;
  EXPECT_GT(shaper().measure(text, ref(fonts.H3_BOLD)).width, regular);
  EXPECT_NE(shaper().measure(text, ref(fonts.H3_ITALIC)).width, 0);
  const double h1 = shaper().measure(text, ref(fonts.H1)).width;
  // The expected ratio is about 1.381, so results between roughly 1.361 and 1.401 pass.
  EXPECT_NEAR(h1 / regular, 29.0 / 21.0, 0.02) << "widths scale with the size";
  EXPECT_EQ(shaper().measure(text, ref(fonts.H3_BATTLE)).width, regular)
      << "the battle face set is the same font";
}

TEST(PangoShaper, WrappingBreaksIntoLinesNoWiderThanTheLimit) {
  const std::string text = "one two three four five six seven";
  const Extent one_line = shaper().measure(text, ref(fonts.REGULAR));
  EXPECT_EQ(one_line.lines, 1);
  // Half the unwrapped width forces at least one break; without the third argument, as above,
  // there is no width limit.
  const Extent wrapped = shaper().measure(text, ref(fonts.REGULAR), one_line.width / 2);
  EXPECT_GE(wrapped.lines, 2);
  EXPECT_LE(wrapped.width, one_line.width / 2 + 0.01);
  EXPECT_GT(wrapped.height, one_line.height);
  const Extent newline = shaper().measure("a\nb", ref(fonts.REGULAR));
  EXPECT_EQ(newline.lines, 2);
}

TEST(PangoShaper, InvalidUtf8MeasuresAsReplacementCharacters) {
  // EF BF BD is U+FFFD in UTF-8. The byte FF never occurs in valid UTF-8, so it must measure as
  // exactly one such character.
  EXPECT_EQ(shaper().measure("a\xFF", ref(fonts.REGULAR)).width,
            shaper().measure("a\xEF\xBF\xBD", ref(fonts.REGULAR)).width);
}

TEST(PangoShaper, FittingReducesToFitAndFillGrowsToTheBox) {
  const std::string text = "Waiting for players";
  const draw::FontRef font = ref(fonts.H2);
  const Extent natural = shaper().measure(text, font);
  // The box keeps the natural height, so the halved width alone forces the smaller size.
  const double half = shaper().fitted_size(text, font, false, TextFitting.REDUCE, natural.width / 2,
                                           natural.height);
  EXPECT_LT(half, font.size);
  draw::FontRef at = font;
  at.size = half;
  EXPECT_LE(shaper().measure(text, at).width, natural.width / 2 + 0.01);
  EXPECT_EQ(shaper().fitted_size(text, font, false, TextFitting.REDUCE, natural.width * 2,
                                 natural.height * 2),
            font.size)
      << "reduce never grows";
  // Twice the size needs about twice the height and the box offers four times, so width is what
  // stops the growth.
  const double grown = shaper().fitted_size(text, font, false, TextFitting.FILL, natural.width * 2,
                                            natural.height * 4);
  EXPECT_NEAR(grown, font.size * 2, 0.5) << "fill grows until the width is used";
  // With no fitting mode the size comes back unchanged, even for a 1 by 1 box.
  EXPECT_EQ(shaper().fitted_size(text, font, false, std::nullopt, 1, 1), font.size);
}

TEST(PangoShaper, LayoutMeasurerAgreesWithTheShaper) {
  const PangoTextMeasurer m(shaper());
  const Record font = fonts.SMALL_BOLD.record();
  const Vec2 size = m.measure("Leave queue", font, 0, false);
  const Extent e = shaper().measure("Leave queue", ref(fonts.SMALL_BOLD));
  EXPECT_EQ(size, (Vec2{e.width, e.height}));
  // Wrapping is on here, so 40 acts as the line width; the calls with false pass 0.
  const Vec2 wrapped = m.measure("Leave the queue now", font, 40, true);
  EXPECT_LE(wrapped.x, 40.01);
  EXPECT_GT(wrapped.y, size.y);
  EXPECT_EQ(m.measure("x", Record{}, 0, false),
            (Vec2{shaper().measure("x", font_ref(Record{})).width,
                  shaper().measure("x", font_ref(Record{})).height}));
  EXPECT_EQ(font_ref(Record{}).size, draw::kDefaultFontSize);
}

}  // namespace
}  // namespace ui::pango

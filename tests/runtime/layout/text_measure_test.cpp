/*
 * Checks the fallback text measurer, which works from a count of code points and a font size
 * without any real font. A table covers line breaks, wrapping and splitting, and a second test
 * covers how the font size is chosen.
 */
#include "runtime/layout/text_measure.hpp"

#include <gtest/gtest.h>

namespace ui::layout {
namespace {

struct MeasureCase {
  const char* label;
  const char* text;
  double max_width;
  bool wrap;
  Vec2 size;
};

class Fallback : public ::testing::TestWithParam<MeasureCase> {};

// At 10 points: 5 points per code point, 12.5 per line.
TEST_P(Fallback, Measures) {
  const MeasureCase& c = GetParam();
  const Vec2 s = FallbackTextMeasurer().measure(c.text, Record{{"size", 10}}, c.max_width, c.wrap);
  EXPECT_DOUBLE_EQ(s.x, c.size.x) << c.label;
  EXPECT_DOUBLE_EQ(s.y, c.size.y) << c.label;
}

// A width of 0 means no limit. The size is that of the widest line by the number of lines, and the
// space at a break isn't counted: "aaaa bbbb" gives 9 * 5 = 45. Twelve letters at a width of 25
// split into 5, 5 and 2, three lines of 12.5.
INSTANTIATE_TEST_SUITE_P(
    Texts, Fallback,
    ::testing::Values(
        MeasureCase{"one line", "abcd", 0, false, {20, 12.5}},
        MeasureCase{"empty keeps a line's height", "", 0, false, {0, 12.5}},
        MeasureCase{"code points, not bytes", "\xc3\xa9t\xc3\xa9", 0, false, {15, 12.5}},
        MeasureCase{"explicit breaks", "ab\nabcd", 0, false, {20, 25}},
        MeasureCase{"no wrap ignores the width", "aaaa bbbb", 20, false, {45, 12.5}},
        MeasureCase{"wraps at spaces", "aaaa bbbb cccc", 50, true, {45, 25}},
        MeasureCase{"a long word is split", "aaaaaaaaaaaa", 25, true, {25, 37.5}},
        MeasureCase{"wrap without a width is one line", "aaaa bbbb", 0, true, {45, 12.5}}));

TEST(FallbackFont, UsesTheSpecsSizeOrTheDefault) {
  EXPECT_EQ(FallbackTextMeasurer::font_size(Record{{"size", 24}}), 24);
  EXPECT_EQ(FallbackTextMeasurer::font_size(Record{}), FallbackTextMeasurer::kDefaultSize);
  // A binding isn't a number yet when the font is read, so it counts as no size given.
  EXPECT_EQ(FallbackTextMeasurer::font_size(Record{{"size", bind("x")}}),
            FallbackTextMeasurer::kDefaultSize);
}

}  // namespace
}  // namespace ui::layout

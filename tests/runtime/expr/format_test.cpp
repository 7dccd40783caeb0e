#include "runtime/expr/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ui {
namespace {

std::string fmt(std::string_view pattern, double n, std::string_view sep = ",") {
  std::string error;
  auto p = parse_pattern(pattern, error);
  EXPECT_TRUE(p) << pattern << ": " << error;
  if (!p) return "<malformed>";
  std::string out;
  for (const FormatPiece& piece : p->pieces) {
    out += piece.literal;
    if (!piece.placeholder) continue;
    if (piece.spec.plain)
      append_number_text(out, n);
    else
      append_number(out, n, piece.spec, sep);
  }
  return out;
}

TEST(NumberFormat, PlainNumbers) {
  const struct {
    double n;
    const char* want;
  } cases[] = {
      {12, "12"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {12.5, "12.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1e-7, "1e-07"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.n), c.want) << c.n;
}

TEST(NumberFormat, SpecsRoundHalfAwayFromZero) {
  const struct {
    const char* pattern;
    double n;
    const char* want;
  } cases[] = {
      {"{:.0f}", 12.5, "13"},
      {"{:.0f}", 13.5, "14"},
      {"{:.0f}", -12.5, "-13"},
      {"{:.0f}", 4.6, "5"},
      {"{:.0f}", 4.4999, "4"},
      {"{:.0f}", -0.3, "0"},
      {"{:.0f}", -0.5, "-1"},
      {"{:.1f}", -0.04, "0.0"},
      {"{:.2f}", 0.125, "0.13"},
      {"{:.2f}", 12.345, "12.35"},
      {"{:.2f}", 12.5, "12.50"},
      {"{:.2f}", 1e-9, "0.00"},
      {"{:.1f}", 9.96, "10.0"},
      {"{:.1f}", 0.05, "0.1"},
      {"{:.0f}", 0.5, "1"},
      {"{:.0f}", 99.5, "100"},
      {"{:.0f}", 123456789012.0, "123456789012"},
      {"{:.3f}", 2, "2.000"},
      {"{:+.0f}", 0, "+0"},
      {"{:+.0f}", -0.2, "+0"},
      {"{:+.0f}", 7, "+7"},
      {"{:+.0f}", -7, "-7"},
      {"{:n}", 1234567, "1,234,567"},
      {"{:n}", 1234.5, "1,234.5"},
      {"{:n}", 999, "999"},
      {"{:n}", -1234, "-1,234"},
      {"{:.0fn}", 999.5, "1,000"},
      {"{:.0fn}", 1000000, "1,000,000"},
      {"{:.0fn}", -1234.4, "-1,234"},
      {"{:.2fn}", 1234.567, "1,234.57"},
      {"{:+.0fn}", 1234, "+1,234"},
      {"{:+n}", 5, "+5"},
      {"{:.0fn} / {:.0fn}", 100, "100 / 100"},
      {" {:.0fn}", 12, " 12"},
      {"{}%", 50, "50%"},
      {"{:}", 2.5, "2.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt(c.pattern, c.n), c.want) << c.pattern << " of " << c.n;
}

TEST(NumberFormat, GroupingUsesTheSeparator) {
  EXPECT_EQ(fmt("{:.0fn}", 1234567, " "), "1 234 567");
  EXPECT_EQ(fmt("{:n}", 1234567, "\xC2\xA0"),
            "1\xC2\xA0"
            "234\xC2\xA0"
            "567");
  EXPECT_EQ(fmt("{:.0fn}", 1234567, ""), "1234567");
}

TEST(NumberFormat, MalformedPatternsAreRefused) {
  const char* bad[] = {"{",     "}",     "a { b",   "{0}",      "{name}",   "{:x}",
                       "{:.f}", "{:.2}", "{:.99f}", "{:++.0f}", "{:.0fn!}", "x}y"};
  for (const char* p : bad) {
    std::string error;
    EXPECT_FALSE(parse_pattern(p, error)) << p;
    EXPECT_FALSE(error.empty()) << p;
  }
}

TEST(NumberFormat, PatternsCountPlaceholdersAndKeepBraces) {
  std::string error;
  auto p = parse_pattern("[{}] {} {{x}}", error);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->placeholders, 2u);
  ASSERT_EQ(p->pieces.size(), 3u);
  EXPECT_EQ(p->pieces[0].literal, "[");
  EXPECT_EQ(p->pieces[1].literal, "] ");
  EXPECT_EQ(p->pieces[2].literal, " {x}");
  auto none = parse_pattern("no placeholders", error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->placeholders, 0u);
}

}  // namespace
}  // namespace ui

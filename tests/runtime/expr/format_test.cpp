/*
 * Checks how numbers become text, plain or under a "{:...}" spec, and which patterns the parser
 * refuses. The table tests mostly go through fmt(), which parses a pattern and renders its pieces
 * in order. One randomised test calls append_number() directly and compares it with
 * fixed_by_digits(), a second implementation of the rounding rule that works on decimal
 * characters. A change to that rule has to be made in the tables and in this reference too.
 */
#include "runtime/expr/format.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace ui {
namespace {

// A piece is its literal followed by an optional placeholder, so the literal goes out first. All
// placeholders get the same n: "{:.0fn} / {:.0fn}" of 100 gives "100 / 100".
std::string fmt(std::string_view pattern, double n, std::string_view sep = ",") {
  std::string error;
  auto p = parse_pattern(pattern, error);
  // EXPECT plus a return by hand, because gtest's ASSERT macros need a function returning void.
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

// Whole numbers up to 1e20 keep all their digits here: 999999999999999872 is printed in full
// although 9.999999999999999e17 reads back as the same double. Negative zero loses its sign.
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
      {9007199254740994.0, "9007199254740994"},
      {-123456789012345678.0, "-123456789012345680"},
      {999999999999999872.0, "999999999999999872"},
      {1e18, "1000000000000000000"},
      {-1e18, "-1000000000000000000"},
      {2251799813685248.5, "2251799813685248.5"},
      {-0.5, "-0.5"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1e-7, "1e-07"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.n), c.want) << c.n;
}

// 12.5 giving 13 tells this rule from half-to-even, which would give 12. Sign and grouping are
// settled after rounding: -0.3 becomes "0", and 999.5 becomes "1,000".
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

// Numbers whose shortest decimal form rounds otherwise than the binary value scaled by a power of
// ten would: the shortest form decides.
TEST(NumberFormat, FixedDecimalsRoundTheShortestFormNotTheScaledValue) {
  const struct {
    const char* pattern;
    double n;
    // An owning string, since the 1e300 row builds its text at run time and a const char* into
    // that temporary would dangle.
    std::string want;
  } cases[] = {
      {"{:.2f}", 2.675, "2.68"},  // 2.67499999... in binary
      {"{:.2f}", 1.005, "1.01"},  // 100.49999... when scaled
      {"{:.2f}", 0.045, "0.05"},
      {"{:.1f}", -0.25, "-0.3"},
      {"{:.3f}", 1.0005, "1.001"},
      {"{:.0f}", 999999999999999.5, "1000000000000000"},
      {"{:.0f}", 4503599627370495.5, "4503599627370496"},
      {"{:.2f}", 1e15 + 0.125, "1000000000000000.10"},  // shortest form "...0.1"
      {"{:.20f}", 0.1, "0.10000000000000000000"},
      {"{:.0f}", 1e300, "1" + std::string(300, '0')},
  };
  for (const auto& c : cases) EXPECT_EQ(fmt(c.pattern, c.n), c.want) << c.pattern << " of " << c.n;
}

// The rule spelled out on decimal digits, as a yardstick: the shortest form that reads back,
// rounded half away from zero at the wanted decimal, "-" only before a non-zero result.
std::string fixed_by_digits(double n, int precision) {
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(n), std::chars_format::fixed);
  std::string s(buf, r.ptr);
  std::size_t dot = s.find('.');
  if (dot == std::string::npos) {
    dot = s.size();
    s += '.';
  }
  // Makes sure the first dropped digit exists: "12." at precision 2 becomes "12.000", so index 5
  // can be read.
  s += std::string(static_cast<std::size_t>(precision) + 1, '0');
  // That one digit decides, as the text holds the magnitude and a 5 there means half or more.
  // 2.675 at precision 2 keeps 267, drops a 5 and gives 2.68.
  const bool up = s[dot + 1 + static_cast<std::size_t>(precision)] >= '5';
  std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(precision));
  if (up) {
    // Carries through trailing nines: 9.96 at precision 1 keeps "99", both turn to 0, and a 1 goes
    // in front to make "100".
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
  }
  // Counted after the carry, which may have added a digit and so made the old dot position wrong:
  // "100" splits into "10" and "0".
  const std::size_t int_len = digits.size() - static_cast<std::size_t>(precision);
  std::string out = digits.substr(0, int_len);
  if (precision > 0) out += "." + digits.substr(int_len);
  if (std::signbit(n) && digits.find_first_not_of('0') != std::string::npos) out = "-" + out;
  return out;
}

TEST(NumberFormat, FixedDecimalsAgreeWithTheDigitRuleAcrossManyNumbers) {
  std::mt19937_64 rng(20261231);
  int failures = 0;
  auto check = [&](double n, int precision) {
    NumberSpec spec;
    spec.plain = false;
    spec.precision = precision;
    std::string got;
    append_number(got, n, spec, ",");
    const std::string want = fixed_by_digits(n, precision);
    // Every mismatch is counted but only the first ten are reported; hexfloat shows n exactly.
    if (got != want && ++failures <= 10)
      ADD_FAILURE() << "{:." << precision << "f} of " << std::hexfloat << n << ": got " << got
                    << ", want " << want;
  };
  for (int i = 0; i < 20000; ++i) {
    const int precision = static_cast<int>(rng() % 7);
    const double scale = std::pow(10.0, static_cast<double>(rng() % 8));
    const double decimal =
        static_cast<double>(static_cast<std::int64_t>(rng() % 20000001) - 10000000) / scale;
    check(decimal, precision);
    // Ties at the wanted decimal, and their neighbours one unit in the last place away.
    const double tie = (std::floor(decimal) + 0.5) / std::pow(10.0, precision);
    // With decimal 267.3 and precision 2 the tie is 267.5 / 100 = 2.675, a value whose double lies
    // just below the decimal tie.
    check(tie, precision);
    check(std::nextafter(tie, 0.0), precision);
    check(std::nextafter(tie, 1e300), precision);
    // The shift leaves 53 bits, which a double holds exactly, and ldexp only moves the binary
    // point. Precision reaches 20 here instead of 6.
    check(std::ldexp(static_cast<double>(rng() >> 11), -static_cast<int>(rng() % 64)),
          static_cast<int>(rng() % 21));
  }
}

TEST(NumberFormat, GroupingUsesTheSeparator) {
  EXPECT_EQ(fmt("{:.0fn}", 1234567, " "), "1 234 567");
  // A separator may be several bytes, here a UTF-8 no-break space. The literal is split because
  // digits right after \xA0 would be read as part of the escape.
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
    // Fresh for each pattern, so a message left by one cannot pass the check for the next.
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
  // A placeholder closes its piece, so two of them and the text after the last make three. Doubled
  // braces do not split a piece.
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

// The binding language's own number and pattern formatting.
//
// Patterns come from data and translations, so they are parsed here and never reach a
// printf-family call. A pattern is literal text with placeholders:
//   {}        the value as text (numbers: integral without a decimal point, else the shortest
//             form that reads back)
//   {:SPEC}   SPEC = [+] [.N f] [n]: "+" signs zero and positives, ".Nf" fixes N decimals
//             (rounded half away from zero, "-0" printed "0"), "n" groups the integer part in
//             threes with the grouping separator.
//   {{ }}     literal braces.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct NumberSpec {
  bool sign = false;
  int precision = -1;  // -1: shortest form
  bool group = false;
  bool plain = true;  // "{}" or "{:}": any value, as text
};

struct FormatPiece {
  std::string literal;  // text before the placeholder (or the tail when !placeholder)
  bool placeholder = false;
  NumberSpec spec;
};

struct FormatPattern {
  std::vector<FormatPiece> pieces;
  std::size_t placeholders = 0;
};

// Parses a pattern. On a malformed one, returns nothing and says why in `error`.
std::optional<FormatPattern> parse_pattern(std::string_view pattern, std::string& error);

// Integral values without a decimal point ("12", "-3", "100000000000000000000"); others in the
// shortest form that reads back ("12.5", "1e-07"). "-0" reads "0".
std::string number_text(double n);
void append_number_text(std::string& out, double n);
// A number by spec into `out`.
void append_number(std::string& out, double n, const NumberSpec& spec,
                   std::string_view grouping_separator);

}  // namespace ui

/*
 * Checks UTF-8 one sequence at a time, and repairs, cuts and counts texts on top of that check. A
 * zero length means a bad byte, which the loops step over as one byte so that they always advance.
 */
#include "runtime/values/utf8.hpp"

#include <algorithm>

namespace ui {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  std::size_t n;
  char32_t cp;
  if (c < 0x80) return 1;
  // C0 and C1 could begin only overlong forms, and bytes from F5 up only values past U+10FFFF, so
  // neither group is accepted as a lead byte.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if (!continuation(at(i + k))) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (at(i + k) & 0x3F);
  }
  // The lead byte alone does not exclude these: E0 80 80 is overlong, ED A0 80 a surrogate, F4 90
  // 80 80 too large.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

std::string valid_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8_sequence_length(s, i);
    if (n == 0) {
      out += kReplacement;
      // Only one byte is skipped, so a cut-off E2 82 becomes two replacement characters.
      ++i;
    } else {
      out.append(s.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string truncate_code_points(std::string_view s, std::size_t code_points) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < s.size() && seen < code_points; ++seen)
    i += std::max<std::size_t>(1, utf8_sequence_length(s, i));
  return std::string(s.substr(0, i));
}

std::size_t count_code_points(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n)
    i += std::max<std::size_t>(1, utf8_sequence_length(s, i));
  return n;
}

std::size_t sequence_start(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  while (i > 0 && continuation(static_cast<unsigned char>(s[i]))) --i;
  return i;
}

}  // namespace ui

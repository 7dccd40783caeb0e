/*
 * Estimates the size of a text by counting UTF-8 code points instead of shaping glyphs. `measure`
 * cuts the text at line breaks, lets `wrapped_lines` count the lines of each paragraph when a
 * width limit applies, and scales the widest line and the line count by the font size.
 */
#include "runtime/layout/text_measure.hpp"

#include <algorithm>
#include <cmath>

namespace ui::layout {
namespace {

// Bytes after the first of a UTF-8 sequence have the form 10xxxxxx; leaving them out makes a
// two-byte letter count once.
bool is_continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

std::size_t code_points(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!is_continuation(c)) ++n;
  return n;
}

// Lines of one paragraph, broken at spaces to fit `max_chars` code points.
std::size_t wrapped_lines(std::string_view paragraph, std::size_t max_chars, std::size_t& widest) {
  std::size_t lines = 0;
  std::size_t current = 0;  // code points on the current line
  bool open = false;
  auto flush = [&] {
    widest = std::max(widest, current);
    ++lines;
    current = 0;
    open = false;
  };
  std::size_t i = 0;
  // With `<=`, an empty paragraph still passes once, as a word of length 0, and so counts as one
  // line.
  while (i <= paragraph.size()) {
    std::size_t j = paragraph.find(' ', i);
    if (j == std::string_view::npos) j = paragraph.size();
    std::size_t word = code_points(paragraph.substr(i, j - i));
    const std::size_t needed = open ? current + 1 + word : word;
    if (open && needed > max_chars) flush();
    if (!open) {
      // A word wider than the line is split over as many lines as it takes.
      while (word > max_chars) {
        // With `max_chars` 4, a word of 10 gives two full lines and leaves 2 to open the next.
        current = max_chars;
        flush();
        word -= max_chars;
      }
      current = word;
      open = true;
    } else {
      current = needed;
    }
    i = j + 1;
  }
  if (open) flush();
  return lines;
}

}  // namespace

double FallbackTextMeasurer::font_size(const Record& font) {
  const Value& size = font.get("size");
  if (size.is_number() && size.number() > 0) return size.number();
  return kDefaultSize;
}

Vec2 FallbackTextMeasurer::measure(std::string_view text, const Record& font, double max_width,
                                   bool wrap) const {
  const double size = font_size(font);
  const double advance = size * kAdvance;
  const bool limited = wrap && max_width > 0;
  // At size 16 the advance is 8, so a width of 100 allows 12 code points. The minimum of 1 is
  // needed: with 0, the splitting loop in `wrapped_lines` would never shorten its word.
  const std::size_t max_chars =
      limited ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(max_width / advance)))
              : 0;
  std::size_t lines = 0;
  std::size_t widest = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (limited) {
      lines += wrapped_lines(paragraph, max_chars, widest);
    } else {
      widest = std::max(widest, code_points(paragraph));
      ++lines;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (text.empty()) return {0, size * kLineHeight};
  return {static_cast<double>(widest) * advance, static_cast<double>(lines) * size * kLineHeight};
}

}  // namespace ui::layout

// UTF-8 hygiene for texts that reach shaping, drawing and output: data may hold any bytes, but
// glyph shaping takes only whole, valid sequences and every line written is valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

// The length of the valid sequence starting at byte `i` of `s` (1 for ASCII), or 0 when none
// starts there.
std::size_t utf8_sequence_length(std::string_view s, std::size_t i);

// `s` with every byte that does not start or continue a valid sequence (overlong forms,
// surrogates, values past U+10FFFF, cut-off sequences) replaced by U+FFFD.
std::string valid_utf8(std::string_view s);

// The first `code_points` characters of `s`, as `truncate` and a field's `max_length` cut texts:
// a valid sequence counts as one character and is kept whole or left out whole; a byte that
// starts no valid sequence counts as one character of its own.
std::string truncate_code_points(std::string_view s, std::size_t code_points);

// How many characters `s` holds, counted as `truncate_code_points` counts them, so that the
// room a count leaves is what a cut takes.
std::size_t count_code_points(std::string_view s);

// The start of the sequence holding byte `i` of valid UTF-8 `s`.
std::size_t sequence_start(std::string_view s, std::size_t i);

}  // namespace ui

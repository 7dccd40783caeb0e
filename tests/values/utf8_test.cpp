/*
 * Checks the UTF-8 helpers: repairing ill-formed bytes, finding where a sequence starts, cutting
 * and counting by code point, and quoting for JSON. Each test is mostly a table of inputs and
 * wanted results, and the case's name is printed on failure. Ill-formed input is treated byte by
 * byte throughout: every such byte becomes one replacement character or counts as one in a cut.
 */
#include "runtime/values/utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/values/dump.hpp"

namespace ui {
namespace {

struct Utf8Case {
  const char* name;
  std::string in;
  std::string want;
};

TEST(Utf8, InvalidBytesBecomeReplacementCharactersAndValidTextStays) {
  // The three bytes of U+FFFD, the replacement character. A cut-off E2 82 gives two of them and F4
  // 90 80 80 gives four, as the broken sequence is not folded into one.
  const std::string r = "\xEF\xBF\xBD";
  const std::vector<Utf8Case> cases = {
      {"ascii", "abc", "abc"},
      {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a lone continuation byte", "a\x80z", "a" + r + "z"},
      {"a cut-off sequence at the end", "a\xE2\x82", "a" + r + r},
      {"an overlong form", "\xC0\xAF", r + r},
      {"an overlong three-byte form", "\xE0\x80\xAF", r + r + r},
      {"a surrogate", "\xED\xA0\x80", r + r + r},
      {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
      {"a start byte followed by ascii", "\xC3(", r + "("},
  };
  for (const auto& c : cases) EXPECT_EQ(valid_utf8(c.in), c.want) << c.name;
}

TEST(Utf8, SequenceStartsNeverSplitASequence) {
  const std::string s =
      "a\xC3\xA9\xE2\x82\xAC"
      "b";  // a é € b
  // The bytes are a at 0, é at 1 and 2, € at 3 to 5, b at 6. An offset inside a sequence goes back
  // to its first byte, and one already at a start stays.
  EXPECT_EQ(sequence_start(s, 2), 1u);
  EXPECT_EQ(sequence_start(s, 5), 3u);
  EXPECT_EQ(sequence_start(s, 6), 6u);
}

// The limit counts code points, not bytes: a limit of 1 on "Жук" keeps two bytes, the whole first
// letter.
TEST(Utf8, TruncationKeepsWholeCharactersOnly) {
  const std::string bad = "\x80";
  const std::vector<std::tuple<const char*, std::string, std::size_t, std::string>> cases = {
      {"shorter than the limit", "Max", 12, "Max"},
      {"exactly the limit", "abc", 3, "abc"},
      {"nothing", "abc", 0, ""},
      {"Cyrillic, two bytes each", "Александр Великий", 12, "Александр Ве"},
      {"a cut after a two-byte letter", "Жук", 1, "Ж"},
      {"mixed widths", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", 4,
       "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a stray byte counts as one", "a" + bad + "bc", 2, "a" + bad},
      {"a cut-off sequence is cut byte by byte", "ab\xE2\x82", 3, "ab\xE2"},
      {"empty", "", 5, ""},
  };
  for (const auto& [name, in, n, want] : cases) {
    // Checks the cut and the count against each other. For "ab" followed by E2 82 the count is 4,
    // so a limit of 3 must leave a text that counts 3.
    EXPECT_EQ(truncate_code_points(in, n), want) << name;
    // A count tells what a cut keeps: a field takes only the room its text leaves.
    EXPECT_EQ(count_code_points(want), std::min(n, count_code_points(in))) << name;
  }
}

TEST(Utf8, QuotedTextsEscapeWhatJsonMustAndKeepTheRest) {
  const std::string r = "\xEF\xBF\xBD";
  // The text with control characters is given its length of 3, since it ends in a zero byte that
  // would otherwise close the literal early. Ill-formed bytes are replaced as part of quoting, so
  // the result is valid UTF-8 even when the input is not.
  const std::vector<Utf8Case> cases = {
      {"empty", "", R"("")"},
      {"plain", "Item 12", R"("Item 12")"},
      {"quotes and backslashes", R"(a "b" \c\)", R"("a \"b\" \\c\\")"},
      {"named escapes", "\n\t\r", R"("\n\t\r")"},
      {"other control characters", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
      {"delete stands", "a\x7f", "\"a\x7f\""},
      {"escapes between runs", "ab\"cd\nef", R"("ab\"cd\nef")"},
      {"valid UTF-8 stands", "caf\xC3\xA9 \xF0\x9F\x98\x80!", "\"caf\xC3\xA9 \xF0\x9F\x98\x80!\""},
      {"ill-formed bytes", "a\xFF\xC3", "\"a" + r + r + "\""},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::quoted(c.in), c.want) << c.name;
}

}  // namespace
}  // namespace ui

#include "runtime/values/utf8.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct Utf8Case {
  const char* name;
  std::string in;
  std::string want;
};

TEST(Utf8, InvalidBytesBecomeReplacementCharactersAndValidTextStays) {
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

TEST(Utf8, PrefixesAndSequenceStartsNeverSplitASequence) {
  const std::string s =
      "a\xC3\xA9\xE2\x82\xAC"
      "b";  // a é € b
  EXPECT_EQ(prefix_bytes(s, 0), 0u);
  EXPECT_EQ(prefix_bytes(s, 1), 1u);
  EXPECT_EQ(prefix_bytes(s, 2), 3u);
  EXPECT_EQ(prefix_bytes(s, 3), 6u);
  EXPECT_EQ(prefix_bytes(s, 10), s.size());
  EXPECT_EQ(sequence_start(s, 2), 1u);
  EXPECT_EQ(sequence_start(s, 5), 3u);
  EXPECT_EQ(sequence_start(s, 6), 6u);
}

}  // namespace
}  // namespace ui

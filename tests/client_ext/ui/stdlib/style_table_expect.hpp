// Checks a style table's enumerated entries against a table written out by hand: the same keys
// in the same order, nothing more, and each value equal (colours by their bytes as well).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui::testing {

struct ExpectedEntry {
  std::string_view name;
  Value value;
};

inline std::string hex_bytes(std::uint32_t v) {
  char buf[11];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

inline std::string describe(const Value& v) {
  if (v.is_color()) return hex_bytes(v.color().to_rgba());
  return dump(v);
}

// The record form of a font spec, written independently of the table code.
inline Record font_record(std::string_view face_set, double size, bool bold, bool italic,
                          std::optional<Color> color = std::nullopt) {
  Record r{{"face_set", face_set}, {"size", size}};
  if (bold) r.set("bold", true);
  if (italic) r.set("italic", true);
  if (color) r.set("color", *color);
  return r;
}

inline constexpr std::string_view REGULAR_FACE = "/client_ext/fonts/helvetica.faceset";
inline constexpr std::string_view BATTLE_FACE = "/client_ext/fonts/helvetica-battle.faceset";

inline void expect_style_table(const StyleEntries& actual,
                               const std::vector<ExpectedEntry>& expected, std::string_view table) {
  SCOPED_TRACE(std::string(table));
  std::set<std::string_view> seen;
  for (const StyleEntry& e : actual)
    EXPECT_TRUE(seen.insert(e.name).second) << "duplicate key " << e.name;

  const std::size_t common = std::min(actual.size(), expected.size());
  for (std::size_t i = 0; i < common; ++i) {
    const StyleEntry& a = actual[i];
    const ExpectedEntry& x = expected[i];
    ASSERT_EQ(a.name, x.name) << "key at position " << i;
    ASSERT_EQ(a.value.kind(), x.value.kind()) << a.name << " is " << describe(a.value);
    if (x.value.is_color()) {
      EXPECT_EQ(hex_bytes(a.value.color().to_rgba()), hex_bytes(x.value.color().to_rgba()))
          << a.name;
    }
    EXPECT_TRUE(a.value == x.value)
        << a.name << ": " << describe(a.value) << " expected " << describe(x.value);
  }
  for (std::size_t i = common; i < actual.size(); ++i)
    ADD_FAILURE() << "key not in the table: " << actual[i].name;
  for (std::size_t i = common; i < expected.size(); ++i)
    ADD_FAILURE() << "missing key: " << expected[i].name;
}

}  // namespace ui::testing

/*
 * Checks that AutotestTag stores literal text or a binding unchanged as its key, and throws
 * std::invalid_argument for other inputs and for empty text.
 */
#include "client_ext/ui/stdlib/autotest.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(AutotestTagBuilder, KeepsTheKeyAsGiven) {
  const Value keys[] = {Value("play_button"), bind("item.name"), bind("format(\"tab_{}\", key)")};
  for (const Value& k : keys) {
    SCOPED_TRACE(dump_scalar(k));
    const Node n = AutotestTag(k);
    EXPECT_EQ(n.kind().name, "AutotestTag");
    EXPECT_EQ(n.get("key"), k);
  }
}

TEST(AutotestTagBuilder, RefusesKeysThatFindNothing) {
  // The record is refused although it holds a `key`: the argument itself must be the key.
  const Value bad[] = {Value(), Value(""), Value(false), Value(7), Value(Record{{"key", "x"}})};
  for (const Value& k : bad) {
    SCOPED_TRACE(dump_scalar(k));
    EXPECT_THROW(AutotestTag(k), std::invalid_argument);
  }
}

}  // namespace
}  // namespace ui

/*
 * Checks that Focus hands on each switch by presence, so a given false still reaches the node, and
 * that it refuses literals that are not booleans, even the number 1.
 */
#include "client_ext/ui/stdlib/focus.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(FocusRequest, EachSwitchIsHandedOnOnlyWhenGiven) {
  const Value given[] = {Value(), Value(true), Value(false), bind("view.editing")};
  for (const char* key : {"auto_focus", "request_focus", "request_blur"}) {
    for (const Value& v : given) {
      SCOPED_TRACE(std::string(key) + " = " + dump_scalar(v));
      const Node n = Focus({{key, v}});
      // Counting the named entries also catches a switch that nobody gave turning up in the node.
      EXPECT_EQ(n.data().named().size(), present(v) ? 1u : 0u) << dump(n);
      EXPECT_EQ(n.get(key), v);
    }
  }
}

TEST(FocusRequest, RefusesNonSwitchValues) {
  EXPECT_THROW(Focus({{"auto_focus", 1}}), std::invalid_argument);
  EXPECT_THROW(Focus({{"request_blur", "now"}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui

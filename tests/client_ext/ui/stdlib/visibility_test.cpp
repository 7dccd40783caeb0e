/*
 * Pins what the switch and the two prop-less controls store in their nodes: a node is built from
 * props, then its kind name and data are read back without a session.
 */
#include "client_ext/ui/stdlib/visibility.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/values/dump.hpp"

namespace ui {
namespace {

TEST(VisibilitySwitch, VisibleIsHandedOnWhenPresent) {
  // Absent keeps the switch's default (shown); false must stay false, not become the default.
  const Value given[] = {Value(), Value(false), Value(true), bind("view.canLeaveQueue"),
                         state_var("visible")};
  for (const Value& v : given) {
    SCOPED_TRACE(dump_scalar(v));
    const Node n = Visibility({{"visible", v}});
    EXPECT_EQ(n.kind().name, "Visibility");
    // An absent value must leave no key at all, so the node can be told apart from one given
    // false.
    EXPECT_EQ(n.data().has("visible"), present(v));
    EXPECT_EQ(n.get("visible"), v);
  }
}

TEST(VisibilitySwitch, RefusesValuesThatAreNoSwitch) {
  // There is no truthiness: a number, a string or a record is refused rather than converted.
  const Value bad[] = {Value(1), Value("yes"), Value(Record{{"visible", true}})};
  for (const Value& v : bad) {
    SCOPED_TRACE(dump_scalar(v));
    EXPECT_THROW(Visibility({{"visible", v}}), std::invalid_argument);
  }
}

TEST(ClipAndShowWhenLoaded, ReadNoProps) {
  // The prop is dropped, not stored, so both nodes compare equal.
  EXPECT_EQ(Clip({{"visible", false}}), Clip());
  EXPECT_TRUE(Clip().data().empty());
  EXPECT_EQ(Clip().kind().name, "Clip");
  EXPECT_EQ(VisibleOnLoaded().kind().name, "VisibleOnLoaded");
  EXPECT_TRUE(VisibleOnLoaded().data().empty());
}

}  // namespace
}  // namespace ui

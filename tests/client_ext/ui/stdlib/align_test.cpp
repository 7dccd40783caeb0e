/*
 * Checks which `align` values Align() accepts and what it writes into the component: a default,
 * the value unchanged, or an exception.
 */
#include "client_ext/ui/stdlib/align.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

TEST(LayoutAlign, DefaultsToLeftAndTopWhenAbsentOrFalse) {
  const EnumValue left_top = Alignment.LEFT | Alignment.TOP;
  EXPECT_TRUE(IsComponent(Align(), "Align", {{"align", left_top}}));
  // False counts as absent here, not as a wrong type.
  EXPECT_TRUE(IsComponent(Align({{"align", false}}), "Align", {{"align", left_top}}));
  EXPECT_EQ(left_top.describe(), "Alignment.LEFT|TOP");
}

TEST(LayoutAlign, HandsOnGivenFlagsAndLiveValues) {
  // Bindings and state variables have no value yet, so they must be passed on as they are.
  for (const Value& given : {Value(Alignment.CENTER | Alignment.MIDDLE), Value(Alignment.RIGHT),
                             bind("align"), state_var("text_align")}) {
    EXPECT_TRUE(IsComponent(Align({{"align", given}}), "Align", {{"align", given}}));
  }
}

TEST(LayoutAlign, RefusesWhatIsNoAlignment) {
  // A plain number is refused even though alignments combine like flags, and so is a member of
  // another enum.
  for (const Value& bad : {Value("center"), Value(4), Value(SafeAreaOperation.SUM)}) {
    EXPECT_THROW(Align({{"align", bad}}), std::invalid_argument) << dump(bad);
  }
}

}  // namespace
}  // namespace ui

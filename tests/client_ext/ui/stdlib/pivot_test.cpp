/*
 * Checks how Pivot folds a vector, per-axis values and a shared value into the fields of one
 * component. Each parameter row pairs the props given with the fields expected, and IsComponent
 * compares them with the built node. A separate test covers refused values.
 */
#include "client_ext/ui/stdlib/pivot.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

using PivotCase = layout_test::FieldsCase;

class LayoutPivotRule : public ::testing::TestWithParam<PivotCase> {};

TEST_P(LayoutPivotRule, ResolvesThePoint) {
  EXPECT_TRUE(IsComponent(Pivot(GetParam().props), "Pivot", GetParam().fields));
}

// A vector wins outright; otherwise each axis takes its own value, then `value`, then 0. With
// y_value 1 and value 0.5, y keeps 1 and x falls back, giving (0.5, 1). Zero counts as given while
// false does not. A live axis cannot be folded into a vector at load, so that row expects x_value
// and y_value side by side instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutPivotRule,
    ::testing::Values(
        PivotCase{"default_is_the_origin", {}, {{"pivot", Vec2{0, 0}}}},
        PivotCase{"value_gives_both_axes", {{"value", 0.5}}, {{"pivot", Vec2{0.5, 0.5}}}},
        PivotCase{"x_alone_leaves_y_at_zero", {{"x_value", 1}}, {{"pivot", Vec2{1, 0}}}},
        PivotCase{"axis_beats_value", {{"y_value", 1}, {"value", 0.5}}, {{"pivot", Vec2{0.5, 1}}}},
        PivotCase{"zero_axis_holds_against_value",
                  {{"x_value", 0}, {"value", 0.5}},
                  {{"pivot", Vec2{0, 0.5}}}},
        PivotCase{"false_axis_falls_back_to_value",
                  {{"x_value", false}, {"value", 0.5}},
                  {{"pivot", Vec2{0.5, 0.5}}}},
        PivotCase{"vector_beats_axes",
                  {{"pivot", Vec2{0.2, 0.8}}, {"x_value", 1}},
                  {{"pivot", Vec2{0.2, 0.8}}}},
        PivotCase{"live_vector", {{"pivot", bind("p")}}, {{"pivot", bind("p")}}},
        PivotCase{"live_axis_keeps_resolved_axes",
                  {{"y_value", bind("item.y")}, {"value", 0.5}},
                  {{"x_value", 0.5}, {"y_value", bind("item.y")}}},
        PivotCase{"respect_in_layout_false_is_handed_on",
                  {{"value", 1}, {"respect_in_layout", false}},
                  {{"pivot", Vec2{1, 1}}, {"respect_in_layout", false}}},
        PivotCase{"respect_in_layout_true",
                  {{"respect_in_layout", true}},
                  {{"pivot", Vec2{0, 0}}, {"respect_in_layout", true}}}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutPivot, RefusesAxesThatAreNoNumbersNamingTheSource) {
  struct Bad {
    Record props;
    std::string prop;
  };
  // A Vec2 is good for `pivot` but not for one axis, and a number the other way round, so the
  // message must name the prop at fault.
  for (const Bad& bad :
       {Bad{{{"value", "half"}}, "`value`"}, Bad{{{"x_value", Vec2{1, 1}}}, "`x_value`"},
        Bad{{{"pivot", 0.5}}, "`pivot`"}}) {
    try {
      Pivot(bad.props);
      ADD_FAILURE() << "accepted " << bad.prop;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.prop), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ui

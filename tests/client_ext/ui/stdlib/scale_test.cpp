/*
 * Checks how Scale folds a vector, per-axis factors and a shared factor into one component, using
 * rows of props and expected fields, and that factors which are no finite numbers are refused.
 */
#include "client_ext/ui/stdlib/scale.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

using ScaleCase = layout_test::FieldsCase;

class LayoutScaleRule : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(LayoutScaleRule, ResolvesTheFactors) {
  EXPECT_TRUE(IsComponent(Scale(GetParam().props), "Scale", GetParam().fields));
}

// An axis with no factor of its own takes `value`, and without that 1, so the default leaves sizes
// alone. With y_value -1 and value 3 the result is (3, -1). Zero holds as a factor; a false vector
// falls through to the axes. One live axis keeps the result as separate x_value and y_value
// fields, since a vector is built only from literal numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutScaleRule,
    ::testing::Values(
        ScaleCase{"default_is_identity", {}, {{"scale", Vec2{1, 1}}}},
        ScaleCase{"x_minus_one_mirrors_horizontally", {{"x_value", -1}}, {{"scale", Vec2{-1, 1}}}},
        ScaleCase{"value_gives_both_axes", {{"value", 2}}, {{"scale", Vec2{2, 2}}}},
        ScaleCase{"zero_value_holds", {{"value", 0}}, {{"scale", Vec2{0, 0}}}},
        ScaleCase{"axis_beats_value", {{"y_value", -1}, {"value", 3}}, {{"scale", Vec2{3, -1}}}},
        ScaleCase{"vector_beats_axes",
                  {{"scale", Vec2{-1, -1}}, {"value", 2}},
                  {{"scale", Vec2{-1, -1}}}},
        ScaleCase{"false_vector_falls_back_to_axes",
                  {{"scale", false}, {"x_value", 0.5}},
                  {{"scale", Vec2{0.5, 1}}}},
        ScaleCase{"state_var_axis_keeps_resolved_axes",
                  {{"x_value", state_var("scale")}},
                  {{"x_value", state_var("scale")}, {"y_value", 1}}},
        ScaleCase{"live_value_reaches_both_axes",
                  {{"value", state_var("scale")}},
                  {{"x_value", state_var("scale")}, {"y_value", state_var("scale")}}}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutScale, RefusesFactorsThatAreNoNumbers) {
  // NaN is a double by type, so the check must look at the value as well.
  for (const Record& props : {Record{{"x_value", "-1"}}, Record{{"scale", 2}},
                              Record{{"value", std::numeric_limits<double>::quiet_NaN()}}}) {
    EXPECT_THROW(Scale(props), std::invalid_argument) << dump(Value(props));
  }
}

}  // namespace
}  // namespace ui

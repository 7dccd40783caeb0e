/*
 * Checks how Position resolves shared props, per-axis props and edge or centre shorthands into
 * separate x and y fields. Each row gives the props and the fields expected of the built
 * component, and empty props expect no fields. A separate test lists values of the wrong kind.
 */
#include "client_ext/ui/stdlib/position.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

constexpr EnumValue LEADING = PositionAnchor.LEADING;
constexpr EnumValue CENTER = PositionAnchor.CENTER;
constexpr EnumValue TRAILING = PositionAnchor.TRAILING;
constexpr EnumValue PERCENT = PositionUnits.PERCENT;

using PositionCase = layout_test::FieldsCase;

class PositionRule : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionRule, ResolvesPerAxis) {
  EXPECT_TRUE(IsComponent(Position(GetParam().props), "Position", GetParam().fields));
}

// Each axis is resolved on its own, and its own prop beats the shared one: hparent 0.5 with parent
// 1 gives 0.5 and 1. A shorthand sets value and anchor together, so vcenter -153 becomes y_value
// -153 with y_anchor CENTER. If y_value 5 is given beside vleading 40, the shorthand is dropped
// whole, its anchor included. Explicit anchors replace only the anchor half: center 0 with anchors
// LEADING keeps both values at 0. A position vector leaves x_value and center out altogether.
// False counts as not given, so x_value false with value 3 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionRule,
    ::testing::Values(
        PositionCase{"no_props_is_the_rule_at_its_defaults", {}, {}},
        PositionCase{"vector_stands_for_both_axes",
                     {{"position", Vec2{10, 20}}, {"x_value", 1}, {"center", 0}},
                     {{"position", Vec2{10, 20}}}},
        PositionCase{"hud_position_with_bound_anchors",
                     {{"position", bind("hud.position")},
                      {"x_anchor", bind("hud.x_anchor")},
                      {"y_anchor", bind("hud.y_anchor")}},
                     {{"position", bind("hud.position")},
                      {"x_anchor", bind("hud.x_anchor")},
                      {"y_anchor", bind("hud.y_anchor")}}},
        PositionCase{"anchors_centre_reach_both_axes",
                     {{"position", Vec2{0, -40}}, {"anchors", CENTER}},
                     {{"position", Vec2{0, -40}}, {"x_anchor", CENTER}, {"y_anchor", CENTER}}},
        PositionCase{"value_in_percent_reaches_both_axes",
                     {{"value", 0.5}, {"units", PERCENT}},
                     {{"x_value", 0.5}, {"y_value", 0.5}, {"units", PERCENT}}},
        PositionCase{"axis_beats_value",
                     {{"x_value", 0.5}, {"y_value", 0.25}, {"value", 1}},
                     {{"x_value", 0.5}, {"y_value", 0.25}}},
        PositionCase{"leading_edge_on_the_right_edge",
                     {{"x_value", 1}, {"x_anchor", LEADING}, {"units", PERCENT}},
                     {{"x_value", 1}, {"x_anchor", LEADING}, {"units", PERCENT}}},
        PositionCase{"axis_anchor_beats_anchors",
                     {{"x_anchor", TRAILING}, {"anchors", CENTER}},
                     {{"x_anchor", TRAILING}, {"y_anchor", CENTER}}},
        PositionCase{
            "parent_share_reaches_both_axes", {{"parent", 1}}, {{"hparent", 1}, {"vparent", 1}}},
        PositionCase{"axis_share_beats_parent",
                     {{"hparent", 0.5}, {"parent", 1}},
                     {{"hparent", 0.5}, {"vparent", 1}}},
        PositionCase{"center_zero_centres_both_axes",
                     {{"center", 0}},
                     {{"x_value", 0}, {"y_value", 0}, {"x_anchor", CENTER}, {"y_anchor", CENTER}}},
        PositionCase{"vertical_centre_offset",
                     {{"x_anchor", TRAILING}, {"vcenter", -153}},
                     {{"x_anchor", TRAILING}, {"y_value", -153}, {"y_anchor", CENTER}}},
        PositionCase{
            "top_edge_below_the_top", {{"vleading", 40}}, {{"y_value", 40}, {"y_anchor", LEADING}}},
        PositionCase{"explicit_value_beats_a_shorthand",
                     {{"y_value", 5}, {"vleading", 40}},
                     {{"y_value", 5}}},
        PositionCase{
            "explicit_anchors_beat_the_shorthands",
            {{"center", 0}, {"anchors", LEADING}},
            {{"x_value", 0}, {"y_value", 0}, {"x_anchor", LEADING}, {"y_anchor", LEADING}}},
        PositionCase{"false_props_take_no_part",
                     {{"x_value", false}, {"value", 3}, {"units", false}, {"anchors", false}},
                     {{"x_value", 3}, {"y_value", 3}}},
        PositionCase{"state_var_axis",
                     {{"x_value", state_var("l")}, {"anchors", CENTER}},
                     {{"x_value", state_var("l")}, {"x_anchor", CENTER}, {"y_anchor", CENTER}}}),
    [](const auto& info) { return info.param.name; });

TEST(PositionRuleRefuses, ValuesOfTheWrongKind) {
  // The enum cases are close misses: `units` wants the PositionUnits member and not its name as
  // text, and Alignment.LEFT is an enum value, but not one of PositionAnchor. A vector is refused
  // for vleading because that shorthand sets a single axis.
  for (const Record& props :
       {Record{{"position", 5}}, Record{{"x_value", "1"}}, Record{{"units", "percent"}},
        Record{{"x_anchor", Alignment.LEFT}}, Record{{"anchors", 1}}, Record{{"vparent", "1"}},
        Record{{"vleading", Vec2{0, 1}}}}) {
    // The rows have no label, so a failure prints the record itself.
    EXPECT_THROW(Position(props), std::invalid_argument) << dump(Value(props));
  }
}

}  // namespace
}  // namespace ui

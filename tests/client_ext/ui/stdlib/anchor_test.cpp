/*
 * Tests how two builders turn short props into the fields of a layout component. Anchor lets a
 * side's own value win over the broad `fill`, whereas SafeAreaAnchor works the other way round and
 * lets the broad key win. Both are driven by tables of props and expected fields, and separate
 * tests cover the values they must refuse. Bindings and state variables appear in the tables too,
 * because they have to come through unresolved.
 */
#include "client_ext/ui/stdlib/anchor.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "layout_expect.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

using AnchorCase = layout_test::FieldsCase;

// Both tables use the same case type, so each rule gets a fixture class of its own; that keeps a
// table from running against the other builder.
class LayoutAnchorRule : public ::testing::TestWithParam<AnchorCase> {};

// The expected list must be complete, since a side that is switched on without being asked for
// changes the layout as much as a missing one.
TEST_P(LayoutAnchorRule, SwitchesOnExactlyTheSidesWithAValue) {
  EXPECT_TRUE(IsComponent(Anchor(GetParam().props), "Anchor", GetParam().fields));
}

// Zero is a real distance, so {"fill", 0} switches on all four sides at 0, while false means no
// value. With fill 4 and left false, left falls back to 4; with fill 10 and left 5, left is 5 and
// the other sides are 10. `center` does for hcenter and vcenter what `fill` does for the sides,
// and neither touches the other's fields. The case names become part of the test names, so they
// must be unique within the table and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutAnchorRule,
    ::testing::Values(
        AnchorCase{"fill_zero_is_the_parent_rect",
                   {{"fill", 0}},
                   {{"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 0}}},
        AnchorCase{"fill_inset_flush_bottom",
                   {{"fill", 8}, {"bottom", 0}},
                   {{"left", 8}, {"right", 8}, {"top", 8}, {"bottom", 0}}},
        AnchorCase{"false_side_falls_back_to_fill",
                   {{"left", false}, {"fill", 4}},
                   {{"left", 4}, {"right", 4}, {"top", 4}, {"bottom", 4}}},
        AnchorCase{"zero_side_alone", {{"left", 0}}, {{"left", 0}}},
        AnchorCase{"own_side_beats_fill",
                   {{"fill", 10}, {"left", 5}},
                   {{"left", 5}, {"right", 10}, {"top", 10}, {"bottom", 10}}},
        AnchorCase{"empty_switches_nothing_on", {}, {}},
        AnchorCase{"false_side_without_fill_stays_off", {{"top", false}}, {}},
        AnchorCase{
            "false_fill_switches_nothing_on", {{"fill", false}, {"right", 2}}, {{"right", 2}}},
        AnchorCase{
            "center_zero_centres_both_axes", {{"center", 0}}, {{"hcenter", 0}, {"vcenter", 0}}},
        AnchorCase{"own_centre_beats_center",
                   {{"center", 0}, {"vcenter", -20}},
                   {{"hcenter", 0}, {"vcenter", -20}}},
        AnchorCase{"fill_does_not_touch_centres",
                   {{"fill", 1}, {"hcenter", 3}},
                   {{"left", 1}, {"right", 1}, {"top", 1}, {"bottom", 1}, {"hcenter", 3}}},
        AnchorCase{
            "negative_distances", {{"right", -3}, {"top", -1.5}}, {{"right", -3}, {"top", -1.5}}},
        AnchorCase{"live_values_pass_unchanged",
                   {{"left", bind("offset")}, {"fill", state_var("inset")}},
                   {{"left", bind("offset")},
                    {"right", state_var("inset")},
                    {"top", state_var("inset")},
                    {"bottom", state_var("inset")}}},
        AnchorCase{"unlisted_props_are_ignored", {{"width", 3}, {"bottom", 1}}, {{"bottom", 1}}}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutAnchor, StyleRecordPassedWhole) {
  const Record killfeed_anchor{{"right", 10}, {"top", 120}};
  // The record serves as both input and expectation, which works because its keys are plain sides
  // with numbers: right 10 and top 120 come out as they went in.
  EXPECT_TRUE(IsComponent(Anchor(killfeed_anchor), "Anchor", killfeed_anchor));
}

TEST(LayoutAnchor, RefusesADistanceThatIsNoNumberNamingTheProp) {
  struct Bad {
    Record props;
    std::string prop;
  };
  // Text is refused even when it spells a number, as "10" does. The broad keys are reported under
  // the name the caller wrote, `fill` or `center`, not as the sides they stand for.
  for (const Bad& bad : {Bad{{{"left", "10"}}, "`left`"}, Bad{{{"fill", "x"}}, "`fill`"},
                         Bad{{{"center", Vec2{1, 1}}}, "`center`"}}) {
    // Caught by hand because the message is checked as well as the type. An exception of another
    // type is not caught here and fails the test.
    try {
      Anchor(bad.props);
      // Reached only if no exception came; it records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted " << bad.prop;
    } catch (const std::invalid_argument& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("Anchor"), std::string::npos) << msg;
      EXPECT_NE(msg.find(bad.prop), std::string::npos) << msg;
      // The message must point to the calling source file, which is this one, so renaming the file
      // means changing this text.
      EXPECT_NE(msg.find("anchor_test.cpp"), std::string::npos) << msg;
    }
  }
}

using SafeAreaCase = layout_test::FieldsCase;

class LayoutSafeAreaRule : public ::testing::TestWithParam<SafeAreaCase> {};

// The order is `all`, then `horizontal` or `vertical`, then the single side, the reverse of
// Anchor's rule.
TEST_P(LayoutSafeAreaRule, BroadKeyWinsOverTheSide) {
  EXPECT_TRUE(IsComponent(SafeAreaAnchor(GetParam().props), "SafeAreaAnchor", GetParam().fields));
}

constexpr EnumValue SUM = SafeAreaOperation.SUM;
constexpr EnumValue OFF = SafeAreaOperation.DISABLED;

// With horizontal SUM, left OFF and top OFF, left and right become SUM, top stays OFF, and bottom
// is not set at all. False is a value here and stands for DISABLED, so {"all", false} overrides
// left SUM and turns off all four sides; in Anchor the same false would be skipped. True stands
// for SUM.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutSafeAreaRule,
    ::testing::Values(SafeAreaCase{"all_beats_side",
                                   {{"all", SUM}, {"left", OFF}},
                                   {{"left", SUM}, {"right", SUM}, {"top", SUM}, {"bottom", SUM}}},
                      SafeAreaCase{"horizontal_beats_side_and_leaves_vertical_alone",
                                   {{"horizontal", SUM}, {"left", OFF}, {"top", OFF}},
                                   {{"left", SUM}, {"right", SUM}, {"top", OFF}}},
                      SafeAreaCase{"vertical_beats_side",
                                   {{"vertical", OFF}, {"bottom", SUM}},
                                   {{"top", OFF}, {"bottom", OFF}}},
                      SafeAreaCase{"all_beats_axis",
                                   {{"all", OFF}, {"vertical", SUM}},
                                   {{"left", OFF}, {"right", OFF}, {"top", OFF}, {"bottom", OFF}}},
                      SafeAreaCase{"one_side_only", {{"left", SUM}}, {{"left", SUM}}},
                      SafeAreaCase{"empty_leaves_every_side_to_the_default", {}, {}},
                      SafeAreaCase{"present_false_is_an_operation_and_wins",
                                   {{"all", false}, {"left", SUM}},
                                   {{"left", OFF}, {"right", OFF}, {"top", OFF}, {"bottom", OFF}}},
                      SafeAreaCase{
                          "literal_true_adds_the_inset", {{"right", true}}, {{"right", SUM}}},
                      SafeAreaCase{"forwarded_binding_on_every_side",
                                   {{"all", bind("safe_area")}},
                                   {{"left", bind("safe_area")},
                                    {"right", bind("safe_area")},
                                    {"top", bind("safe_area")},
                                    {"bottom", bind("safe_area")}}}),
    [](const auto& info) { return info.param.name; });

TEST(LayoutSafeAreaAnchor, RefusesWhatIsNoOperation) {
  // The number 1 is refused although true is accepted, so numbers are not read as booleans. A
  // member of another enum and an operation's name as text are refused too, on a side as well as
  // on a broad key.
  for (const Record& props :
       {Record{{"left", 1}}, Record{{"all", Alignment.LEFT}}, Record{{"vertical", "sum"}}}) {
    EXPECT_THROW(SafeAreaAnchor(props), std::invalid_argument) << dump(Value(props));
  }
}

}  // namespace
}  // namespace ui

/*
 * Checks the layout builders at two levels: those that make a layout or hint component, and the
 * lower-case ones that wrap such a component in a control. Component tests compare the whole data
 * of the node with IsComponent, so an extra field fails just like a missing one. Control tests
 * rely on a fixed order of entries: the control component first, then the layout or size rule,
 * then whatever the caller adds in a second call. A last test runs over the builders of this and
 * the neighbouring placement modules and checks the call sites they record.
 */
#include "client_ext/ui/stdlib/layouts.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/align.hpp"
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/angle.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/pivot.hpp"
#include "client_ext/ui/stdlib/position.hpp"
#include "client_ext/ui/stdlib/scale.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "layout_expect.hpp"

namespace ui {
namespace {

using layout_test::IsComponent;

// The components and children of a control after its control component.
const Record::Positional& entries(const Node& n) {
  // This is the full positional list, so index 0 is the control component and the layout follows
  // at index 1.
  return n.positional();
}

// The record becomes the component's data unchanged, so a negative spacing and a false flag both
// stay. Only the axis is required, and it must be a binding or an axis value: the text "x" and an
// enum value of another set are refused.
TEST(LayoutLinear, LinearLayoutIsTheWholeRecordAndNeedsAnAxis) {
  const Record props{{"axis", Vec2::Y}, {"static_spacing", -4}, {"dynamic_padding", false}};
  EXPECT_TRUE(IsComponent(LinearLayout(props), "LinearLayout", props));
  EXPECT_TRUE(IsComponent(LinearLayout({{"axis", bind("vertical_axis")}}), "LinearLayout",
                          {{"axis", bind("vertical_axis")}}));
  EXPECT_THROW(LinearLayout({{"static_spacing", 4}}), std::invalid_argument);
  EXPECT_THROW(LinearLayout({{"axis", "x"}}), std::invalid_argument);
  EXPECT_THROW(LinearLayout({{"axis", SafeAreaOperation.SUM}}), std::invalid_argument);
}

struct AxisCase {
  std::string name;
  // A function pointer carries no default arguments, so calls through it have to pass the Site
  // themselves, here with Site::current().
  Node (*builder)(const Record&, const Site&);
  EnumValue axis;
  // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
  // the struct.
  friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutAxisLayouts : public ::testing::TestWithParam<AxisCase> {};

// The caller's props are not spread into the component's data. They sit in it as one positional
// record next to the named axis, so the expected data is the axis plus Value(props).
TEST_P(LayoutAxisLayouts, FixTheAxisAndCarryTheRecordAsAFragment) {
  const AxisCase& c = GetParam();
  const Record props{{"static_spacing", 10},
                     {"static_padding", 3},
                     {"dynamic_spacing", false},
                     {"inverse_direction", bind("rtl")},
                     {"trailing_safe_area_padding", true}};
  EXPECT_TRUE(IsComponent(c.builder(props, Site::current()), "LinearLayout",
                          {{"axis", c.axis}, Value(props)}));
  // With no props there is no fragment at all; an empty record left in the positional part would
  // make the comparison fail.
  EXPECT_TRUE(IsComponent(c.builder({}, Site::current()), "LinearLayout", {{"axis", c.axis}}));
}

// A caller's axis is dropped from the fragment as well as overruled. Given the other axis and a
// spacing of 2, the fragment holds only the spacing, so no second axis is left in the data to
// compete with the fixed one.
TEST_P(LayoutAxisLayouts, CallersAxisCannotTurnTheLayout) {
  const AxisCase& c = GetParam();
  const EnumValue other = c.axis == Vec2::X ? Vec2::Y : Vec2::X;
  EXPECT_TRUE(IsComponent(c.builder({{"axis", other}, {"static_spacing", 2}}, Site::current()),
                          "LinearLayout",
                          {{"axis", c.axis}, Value(Record{{"static_spacing", 2}})}));
}

// The last argument turns the case name into the test name, so names must be unique within the
// suite and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutAxisLayouts,
                         ::testing::Values(AxisCase{"row", &HLinearLayout, Vec2::X},
                                           AxisCase{"column", &VLinearLayout, Vec2::Y}),
                         [](const auto& info) { return info.param.name; });

// Pairs a control builder with the component builder whose result it has to contain.
struct BoxCase {
  std::string name;
  Node (*box)(const Record&, const Site&);
  Node (*layout)(const Record&, const Site&);
  friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutBoxes : public ::testing::TestWithParam<BoxCase> {};

// The expected layout is built by calling the component builder with the same props, so this test
// checks only the wrapping; how the props are read is checked in each layout's own tests.
TEST_P(LayoutBoxes, ControlHoldsItsLayoutBeforeTheCallersEntries) {
  const BoxCase& c = GetParam();
  // One record serves all four boxes, which is why it mixes a plain spacing, a prefixed one and a
  // column count.
  const Record props{{"static_spacing", 4}, {"vstatic_spacing", 20}, {"column_count", 2}};
  const Node child = control()({{"name", "child"}});
  const Node size = Size({{"hfill", 1}});
  // The first call takes layout props and returns a control; the second adds the name and the
  // entries. The name is a named entry, so the positional list has four: control component,
  // layout, size and child.
  const Node n = c.box(props, Site::current())({{"name", "row"}, size, child});
  ASSERT_TRUE(n.is_control());
  EXPECT_EQ(n.get("name"), Value("row"));
  ASSERT_EQ(entries(n).size(), 4u) << dump(n);
  EXPECT_EQ(entries(n)[0], Value(control_component()));
  EXPECT_EQ(entries(n)[1], Value(c.layout(props, Site::current()))) << dump(n);
  EXPECT_EQ(entries(n)[2], Value(size));
  EXPECT_EQ(entries(n)[3], Value(child));
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutBoxes,
                         ::testing::Values(BoxCase{"hbox", &hbox, &HLinearLayout},
                                           BoxCase{"vbox", &vbox, &VLinearLayout},
                                           BoxCase{"flowbox", &flowbox, &FlowLayout},
                                           BoxCase{"gridbox", &gridbox, &GridLayout}),
                         [](const auto& info) { return info.param.name; });

using HintCase = layout_test::FieldsCase;

class LayoutWeight : public ::testing::TestWithParam<HintCase> {};

// The hint and the spring run through the same table, so a spring must weigh exactly as much as
// the bare hint built from the same props.
TEST_P(LayoutWeight, HintAndSpringResolveGrowAndShrink) {
  EXPECT_TRUE(
      IsComponent(LinearLayoutHint(GetParam().props), "LinearLayoutHint", GetParam().fields));
  const Node s = spring(GetParam().props);
  ASSERT_TRUE(s.is_control());
  ASSERT_EQ(s.positional().size(), 2u) << dump(s);
  EXPECT_TRUE(IsComponent(s.positional()[1].node(), "LinearLayoutHint", GetParam().fields));
}

// An absent or false `grow` becomes 1.0, while 0 is a real weight and stays. `shrink` has no
// default: false leaves the field out. Other keys are not read, so {length 10, grow 2} gives just
// {grow 2}.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutWeight,
    ::testing::Values(
        HintCase{"grows_by_one_without_props", {}, {{"grow", 1.0}}},
        HintCase{"false_grow_takes_the_default", {{"grow", false}}, {{"grow", 1.0}}},
        HintCase{"zero_grow_holds", {{"grow", 0}}, {{"grow", 0}}},
        HintCase{"fractional_grow_and_shrink",
                 {{"grow", 0.25}, {"shrink", 2}},
                 {{"grow", 0.25}, {"shrink", 2}}},
        HintCase{"bound_progress_grow", {{"grow", bind("progress")}}, {{"grow", bind("progress")}}},
        HintCase{"false_shrink_is_none", {{"shrink", false}}, {{"grow", 1.0}}},
        HintCase{"only_grow_and_shrink_are_read", {{"length", 10}, {"grow", 2}}, {{"grow", 2}}}),
    [](const auto& info) { return info.param.name; });

// Nodes compare by content, so two separate springs are equal. As the weight table expects 1.0 for
// the default, a given 1 can match it only because whole and fractional numbers of the same value
// compare equal. The result of the first call is already a complete control, without a name.
TEST(LayoutControls, TwoSpringsAreEqualFillersAndNeedNoSecondCall) {
  EXPECT_EQ(spring(), spring({}));
  EXPECT_EQ(spring(), spring({{"grow", 1}}));
  EXPECT_NE(spring(), spring({{"grow", 2}}));
  EXPECT_FALSE(present(spring().get("name")));
}

struct SpacerCase {
  // Doubles as the text searched for in the error message, so it must be the builder's own name
  // and not a free label.
  std::string name;
  Node (*spacer)(const Record&, const Site&);
  const char* size_key;
  friend void PrintTo(const SpacerCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutSpacers : public ::testing::TestWithParam<SpacerCase> {};

// A length of 0 is valid and must not be taken for a missing one. For hspacer, a length of 10
// becomes a Size component with `hfixed` 10 and nothing else.
TEST_P(LayoutSpacers, HoldASizeRuleOfTheFixedLength) {
  const SpacerCase& c = GetParam();
  for (const Value& length : {Value(10), Value(0), bind("gap")}) {
    const Node n = c.spacer({{"length", length}}, Site::current());
    ASSERT_TRUE(n.is_control());
    ASSERT_EQ(n.positional().size(), 2u) << dump(n);
    EXPECT_TRUE(IsComponent(n.positional()[1].node(), "Size", {{c.size_key, length}}));
  }
}

// False counts as no length here, and the text "10" is not converted to a number; in each case the
// error must name the spacer.
TEST_P(LayoutSpacers, RefuseAMissingOrUnusableLength) {
  const SpacerCase& c = GetParam();
  for (const Record& props : {Record{}, Record{{"length", false}}, Record{{"length", "10"}}}) {
    // Caught by hand because the message has to be examined too. Reaching the line after the call
    // means nothing was thrown, which is a failure in itself; an exception of another type isn't
    // caught here and fails the test.
    try {
      c.spacer(props, Site::current());
      ADD_FAILURE() << c.name << " accepted " << dump(Value(props));
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutSpacers,
                         ::testing::Values(SpacerCase{"hspacer", &hspacer, "hfixed"},
                                           SpacerCase{"vspacer", &vspacer, "vfixed"}),
                         [](const auto& info) { return info.param.name; });

using FlowCase = layout_test::FieldsCase;

class LayoutFlow : public ::testing::TestWithParam<FlowCase> {};

// The expected fields are the complete result, so each row also shows which fields must not
// appear.
TEST_P(LayoutFlow, SplitsFieldsIntoAlongAndBetweenLines) {
  EXPECT_TRUE(IsComponent(FlowLayout(GetParam().props), "FlowLayout", GetParam().fields));
}

// A plain field fills both the h and v forms, and a prefixed one wins on its own side:
// static_spacing 4 with vstatic_spacing 20 gives h 4 and v 20. A prefixed 0 holds, but a prefixed
// false gives way to the plain value, so hdynamic_padding false with dynamic_padding true gives
// true on both sides. A plain false is still handed on. The line padding and the direction and
// safe area flags have no plain form and pass by presence, while `use_rtl` is not read.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFlow,
    ::testing::Values(FlowCase{"plain_spacing_with_vertical_override",
                               {{"static_spacing", 4}, {"vstatic_spacing", 20}},
                               {{"hstatic_spacing", 4}, {"vstatic_spacing", 20}}},
                      FlowCase{"plain_padding_reaches_both",
                               {{"static_padding", 6}},
                               {{"hstatic_padding", 6}, {"vstatic_padding", 6}}},
                      FlowCase{
                          "prefixed_alone", {{"hstatic_padding", 2}}, {{"hstatic_padding", 2}}},
                      FlowCase{"false_prefixed_flag_falls_back_to_plain",
                               {{"hdynamic_padding", false}, {"dynamic_padding", true}},
                               {{"hdynamic_padding", true}, {"vdynamic_padding", true}}},
                      FlowCase{"plain_false_flag_is_handed_on",
                               {{"dynamic_spacing", false}, {"vdynamic_spacing", true}},
                               {{"hdynamic_spacing", false}, {"vdynamic_spacing", true}}},
                      FlowCase{"zero_prefixed_holds",
                               {{"hstatic_spacing", 0}, {"static_spacing", 8}},
                               {{"hstatic_spacing", 0}, {"vstatic_spacing", 8}}},
                      FlowCase{"line_padding_and_flags_pass_when_present",
                               {{"hdynamic_padding_in_line", false},
                                {"inverse_direction", bind("inverse")},
                                {"leading_safe_area_padding", true},
                                {"trailing_safe_area_padding", false},
                                {"use_rtl", true}},
                               {{"hdynamic_padding_in_line", false},
                                {"inverse_direction", bind("inverse")},
                                {"leading_safe_area_padding", true},
                                {"trailing_safe_area_padding", false}}},
                      FlowCase{"empty", {}, {}}),
    [](const auto& info) { return info.param.name; });

// Presence decides, so a given false for `break_after` stays in the data, and a call without props
// yields an empty component.
TEST(LayoutHints, LineBreaksPassWhenPresent) {
  EXPECT_TRUE(IsComponent(FlowLayoutHint(), "FlowLayoutHint", {}));
  EXPECT_TRUE(IsComponent(
      FlowLayoutHint({{"break_before", bind("item.new_line")}, {"break_after", false}}),
      "FlowLayoutHint", {{"break_before", bind("item.new_line")}, {"break_after", false}}));
}

// Here false does not fall back to the default, unlike `grow` in the hint: it is the way to switch
// the restart off, so only an absent `enabled` may become true.
TEST(LayoutHints, RestartIsOnUnlessSwitched) {
  EXPECT_TRUE(IsComponent(LinearLayoutBegin(), "LinearLayoutBegin", {{"enabled", true}}));
  EXPECT_TRUE(IsComponent(LinearLayoutBegin({{"enabled", false}}), "LinearLayoutBegin",
                          {{"enabled", false}}));
  EXPECT_TRUE(IsComponent(LinearLayoutBegin({{"enabled", bind("restart")}}), "LinearLayoutBegin",
                          {{"enabled", bind("restart")}}));
}

// Without props the data stays empty; the builder doesn't write a default `ignored` of its own.
// Literals, bindings and state variables are all handed on as given.
TEST(LayoutHints, IgnoreLayoutIsTheWholeRecord) {
  EXPECT_TRUE(IsComponent(IgnoreLayout(), "IgnoreLayout", {}));
  for (const Value& ignored : {Value(false), Value(true), bind("detached"), state_var("free")}) {
    EXPECT_TRUE(
        IsComponent(IgnoreLayout({{"ignored", ignored}}), "IgnoreLayout", {{"ignored", ignored}}));
  }
}

// Unlike LinearLayout, the grid can be built without an axis. Its spacings pass only when they
// hold: a `column_spacing` of 0 does and stays, whereas a `row_spacing` of false is dropped.
TEST(LayoutGrid, AxisDefaultsToXAndCountsPassWhenTheyHold) {
  EXPECT_TRUE(IsComponent(GridLayout(), "GridLayout", {{"axis", Vec2::X}}));
  EXPECT_TRUE(IsComponent(
      GridLayout(
          {{"axis", Vec2::Y}, {"column_count", 3}, {"column_spacing", 0}, {"row_spacing", false}}),
      "GridLayout", {{"axis", Vec2::Y}, {"column_count", 3}, {"column_spacing", 0}}));
  EXPECT_TRUE(IsComponent(GridLayoutHint({{"row_span", 2}, {"col_span", bind("span")}}),
                          "GridLayoutHint", {{"row_span", 2}, {"col_span", bind("span")}}));
  EXPECT_THROW(GridLayout({{"axis", 1}}), std::invalid_argument);
  EXPECT_THROW(GridLayoutHint({{"row_span", "2"}}), std::invalid_argument);
}

// No duration or easing is filled in when the caller gives none. Easing has to be an enum value
// and duration a number, so text that merely looks like either is refused.
TEST(LayoutAnimation, DurationAndEasingPassWhenTheyHold) {
  EXPECT_TRUE(
      IsComponent(AnimateLayout({{"duration", 0.5}}), "AnimateLayout", {{"duration", 0.5}}));
  EXPECT_TRUE(
      IsComponent(AnimateLayout({{"duration", 0.2}, {"interpolation_func", Easing.EASE_IN}}),
                  "AnimateLayout", {{"duration", 0.2}, {"interpolation_func", Easing.EASE_IN}}));
  EXPECT_TRUE(IsComponent(AnimateLayout(), "AnimateLayout", {}));
  EXPECT_THROW(AnimateLayout({{"interpolation_func", "ease_in"}}), std::invalid_argument);
  EXPECT_THROW(AnimateLayout({{"duration", "0.5"}}), std::invalid_argument);
}

// In a debug host, every builder's node names the builder's own file first and then its caller;
// a release host records nothing.
TEST(LayoutTraces, EveryBuilderRecordsItsCaller) {
  struct Made {
    std::string_view module;
    std::function<Node()> make;
  };
  // The builders are called directly inside lambdas, not through pointers as in the suites above,
  // so the default Site argument is taken at the call and names this file. LinearLayout and the
  // spacers get the least they accept, since they refuse an empty record.
  const Made made[] = {
      {"align.cpp", [] { return Align(); }},
      {"anchor.cpp",
       [] {
         return Anchor({{"fill", 0}});
       }},
      {"anchor.cpp", [] { return SafeAreaAnchor(); }},
      {"angle.cpp",
       [] {
         return Angle({{"angle_deg", 90}});
       }},
      {"pivot.cpp", [] { return Pivot(); }},
      {"scale.cpp", [] { return Scale(); }},
      {"size.cpp",
       [] {
         return Size({{"hfill", 1}});
       }},
      {"position.cpp", [] { return Position(); }},
      {"layouts.cpp", [] { return IgnoreLayout(); }},
      {"layouts.cpp",
       [] {
         return LinearLayout({{"axis", Vec2::X}});
       }},
      {"layouts.cpp", [] { return HLinearLayout(); }},
      {"layouts.cpp", [] { return VLinearLayout(); }},
      {"layouts.cpp", [] { return LinearLayoutBegin(); }},
      {"layouts.cpp", [] { return LinearLayoutHint(); }},
      {"layouts.cpp", [] { return FlowLayout(); }},
      {"layouts.cpp", [] { return FlowLayoutHint(); }},
      {"layouts.cpp", [] { return GridLayout(); }},
      {"layouts.cpp", [] { return GridLayoutHint(); }},
      {"layouts.cpp", [] { return AnimateLayout(); }},
      {"layouts.cpp", [] { return hbox(); }},
      {"layouts.cpp", [] { return vbox(); }},
      {"layouts.cpp", [] { return flowbox(); }},
      {"layouts.cpp", [] { return gridbox(); }},
      {"layouts.cpp", [] { return spring(); }},
      {"layouts.cpp",
       [] {
         return hspacer({{"length", 4}});
       }},
      {"layouts.cpp",
       [] {
         return vspacer({{"length", 4}});
       }},
  };
  for (const Made& m : made) {
    const Node n = m.make();
    if (!is_debug()) {
      EXPECT_TRUE(n.trace().empty()) << dump(n);
      continue;
    }
    // Fatal, because entry 1 is read below and a node that recorded only its builder would have no
    // such entry.
    ASSERT_GE(n.trace().size(), 2u) << dump(n);
    // The recorded file may carry directories in front, so only the end of the path is compared.
    // That is also enough to tell the two entries apart, as "layouts_test.cpp" does not end with
    // "layouts.cpp".
    EXPECT_TRUE(std::string_view(n.trace()[0].file).ends_with(m.module)) << format_trace(n.trace());
    EXPECT_TRUE(std::string_view(n.trace()[1].file).ends_with("layouts_test.cpp"))
        << format_trace(n.trace());
  }
}

}  // namespace
}  // namespace ui

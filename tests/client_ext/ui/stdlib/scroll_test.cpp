/*
 * Checks the scroll builders, from the single area component to the ready-made controls and
 * scrollbar parts. Capitalised builders return components, and the lower-case vscroll, hscroll and
 * scroll wrap an area in a control with input components placed ahead of it. Components are looked
 * up by kind or by position, so the order checked in the control and scrollbar tests is what other
 * tests rely on when they use back() or a fixed index. Only the built trees are compared; nothing
 * is scrolled here.
 */
#include "client_ext/ui/stdlib/scroll.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums/layout.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

using test::component;
using test::components;
using test::kinds;

constexpr EnumValue NONE = ScrollAxisOptions.NONE;
constexpr EnumValue E = ScrollAxisOptions.ENABLED;
constexpr EnumValue O = ScrollAxisOptions.OVERSCROLL;
constexpr EnumValue I = ScrollAxisOptions.INERTIA;
constexpr EnumValue S = ScrollAxisOptions.SPRING;
// The four options that VScroll turns on for y and HScroll for x; the other axis starts with NONE.
constexpr EnumValue AXIS_DEFAULTS = E | O | I | S;

enum class Area { Plain, Vertical, Horizontal };

// The area component of each builder form: the capitalised one, and the last component of the
// scroll control.
std::vector<std::pair<std::string, Node>> areas(Area a, const Record& props) {
  // Taking back() is right only while the area stays the last component, which the ScrollControls
  // tests check below.
  switch (a) {
    case Area::Plain:
      return {{"Scroll", Scroll(props)}, {"scroll", components(scroll(props)).back()}};
    case Area::Vertical:
      return {{"VScroll", VScroll(props)}, {"vscroll", components(vscroll(props)).back()}};
    case Area::Horizontal:
      return {{"HScroll", HScroll(props)}, {"hscroll", components(hscroll(props)).back()}};
  }
  // The three cases all return; this line gives the function a result for any other value of the
  // enum.
  return {};
}

TEST(ScrollOptions, EachAxisFoldsPlainAxisPropsAndItsAxisDefaults) {
  // A plain prop such as `spring` speaks for both axes, one with an h or v prefix for one axis. A
  // true value sets the option; a false one clears a default. So cycle_shift true and spring false
  // on a vertical area give x CYCLE_SHIFT alone, and y its defaults with SPRING gone and
  // CYCLE_SHIFT added. If the plain prop is true, a false axis prop does not take the option away.
  // A bound value counts as on, because its result is unknown at load, and so does 0, which is
  // neither false nor absent.
  const struct {
    const char* label;
    Area area;
    Record props;
    EnumValue x, y;
  } cases[] = {
      {"vertical without props", Area::Vertical, {}, NONE, AXIS_DEFAULTS},
      {"vertical, enabled false", Area::Vertical, {{"enabled", false}}, NONE, O | I | S},
      {"vertical, henabled true", Area::Vertical, {{"henabled", true}}, E, AXIS_DEFAULTS},
      {"vertical, venabled false", Area::Vertical, {{"venabled", false}}, NONE, O | I | S},
      {"vertical, henabled false leaves the defaults",
       Area::Vertical,
       {{"henabled", false}},
       NONE,
       AXIS_DEFAULTS},
      {"vertical, cycle shift on and spring off",
       Area::Vertical,
       {{"cycle_shift", true}, {"spring", false}},
       ScrollAxisOptions.CYCLE_SHIFT,
       E | O | I | ScrollAxisOptions.CYCLE_SHIFT},
      {"vertical, a plain true outweighs an axis false",
       Area::Vertical,
       {{"spring", true}, {"vspring", false}},
       S,
       AXIS_DEFAULTS},
      {"vertical, a bound option counts as on",
       Area::Vertical,
       {{"overscroll", bind("view.bounce")}},
       O,
       AXIS_DEFAULTS},
      {"vertical, vertical pin only",
       Area::Vertical,
       {{"vpin", true}},
       NONE,
       AXIS_DEFAULTS | ScrollAxisOptions.PIN},
      {"vertical, 0 counts as given", Area::Vertical, {{"vinertia", 0}}, NONE, AXIS_DEFAULTS},
      {"horizontal without props", Area::Horizontal, {}, AXIS_DEFAULTS, NONE},
      {"horizontal, venabled true", Area::Horizontal, {{"venabled", true}}, AXIS_DEFAULTS, E},
      {"horizontal, hoverscroll false",
       Area::Horizontal,
       {{"hoverscroll", false}},
       E | I | S,
       NONE},
      {"horizontal, override input and fit scrolling",
       Area::Horizontal,
       {{"override_input", true}, {"hscroll_when_fit", true}},
       AXIS_DEFAULTS | ScrollAxisOptions.OVERRIDE_INPUT | ScrollAxisOptions.SCROLL_WHEN_FIT,
       ScrollAxisOptions.OVERRIDE_INPUT},
      {"plain without props", Area::Plain, {}, NONE, NONE},
      {"plain, enabled true", Area::Plain, {{"enabled", true}}, E, E},
      {"plain, flywheel on one axis",
       Area::Plain,
       {{"vflywheel", true}},
       NONE,
       ScrollAxisOptions.FLYWHEEL},
  };
  for (const auto& c : cases) {
    // Both builder forms must fold the props alike, so each row is run through the component and
    // the control.
    for (const auto& [builder, area] : areas(c.area, c.props)) {
      SCOPED_TRACE(std::string(c.label) + " / " + builder);
      EXPECT_EQ(area.kind().name, "Scroll");
      EXPECT_EQ(area.get("x_options"), Value(c.x)) << dump(area);
      EXPECT_EQ(area.get("y_options"), Value(c.y)) << dump(area);
    }
  }
}

TEST(ScrollPhysics, DefaultsApplyWhenAbsentOrFalse) {
  const struct {
    const char* prop;
    double fallback;
  } fields[] = {
      {"scroll_duration_ms", 250}, {"max_velocity", 4096},    {"velocity_threshold", 64},
      {"fling_friction", 0.015},   {"fling_inflexion", 0.35}, {"gravity", 20000},
  };
  // An absent or false prop takes the fallback, so gravity false gives 20000, while gravity 0
  // stays 0. A binding is handed on as it is and gets no fallback at load.
  for (const auto& f : fields) {
    SCOPED_TRACE(f.prop);
    const struct {
      Value given;
      Value expected;
    } cases[] = {
        {Value(), Value(f.fallback)},
        {Value(false), Value(f.fallback)},
        {Value(0), Value(0)},
        {Value(600), Value(600)},
        {bind("view.duration"), bind("view.duration")},
    };
    for (const auto& c : cases)
      for (const auto& [builder, area] : areas(Area::Vertical, {{f.prop, c.given}}))
        EXPECT_EQ(area.get(f.prop), c.expected) << builder << ": " << dump(area);
  }
}

TEST(ScrollPhysics, FitContentAlignDefaultsToLeftTop) {
  EXPECT_EQ(Scroll().get("fit_content_align"), Value(Alignment.LEFT | Alignment.TOP));
  // A given alignment replaces the default whole; its flags are not merged with LEFT and TOP.
  const Value centred = Alignment.CENTER | Alignment.MIDDLE;
  EXPECT_EQ(HScroll({{"fit_content_align", centred}}).get("fit_content_align"), centred);
}

TEST(ScrollPhysics, LiteralsOfTheWrongKindAreRefused) {
  const struct {
    const char* label;
    // Held as a function so that the builder runs inside RefusedNaming, which catches the fault; a
    // node stored in the table would throw while the table is being built.
    std::function<Node()> build;
    const char* message_part;
  } cases[] = {
      {"text velocity",
       [] {
         return VScroll({{"max_velocity", "fast"}});
       },
       "VScroll: `max_velocity`"},
      {"numeric alignment",
       [] {
         return Scroll({{"fit_content_align", 3}});
       },
       "Scroll: `fit_content_align`"},
      {"text drag threshold",
       [] {
         return hscroll({{"drag_threshold", "far"}});
       },
       "hscroll: `drag_threshold`"},
      {"negative wait",
       [] {
         return ScrollDynamicContentTarget({{"frames_to_wait", -1}});
       },
       "`frames_to_wait`"},
      {"fractional wait",
       [] {
         return ScrollDynamicContentTarget({{"frames_to_wait", 1.5}});
       },
       "`frames_to_wait`"},
  };
  for (const auto& c : cases) EXPECT_TRUE(RefusedNaming(c.build, {c.message_part})) << c.label;
}

TEST(ScrollFields, PositionsAndTargetAreHandedOnOnlyWhenPresent) {
  const Node bare = Scroll();
  for (const char* k : {"x_position", "y_position", "target_anchor"})
    EXPECT_TRUE(bare.get(k).is_absent()) << k;

  // False is kept for x_position, unlike the physics props, where it means the default.
  const Node given = VScroll({{"x_position", false},
                              {"y_position", bind_two_way("view.offset")},
                              {"target_anchor", bind("view.selectedCode")}});
  EXPECT_EQ(given.get("x_position"), Value(false));
  EXPECT_EQ(given.get("y_position"), bind_two_way("view.offset"));
  EXPECT_EQ(given.get("target_anchor"), bind("view.selectedCode"));
  // An empty target is an id like any other: the runtime finds no anchor for it.
  EXPECT_EQ(Scroll({{"target_anchor", ""}}).get("target_anchor"), Value(""));
}

TEST(ScrollControls, InputComponentsComeFirstInOrderThenTheArea) {
  // The list is compared whole, so a component added, dropped or moved fails. The area must stay
  // last, as areas() takes it with back().
  const std::vector<std::string> expected{"Control",    "PointerInput",     "PointerTracking",
                                          "WheelInput", "DragInterception", "Scroll"};
  const struct {
    const char* label;
    Node control;
    // Absent for plain scroll, where no direction is written to the interception.
    Value directions;
  } cases[] = {
      {"vscroll", vscroll(), DragDirection.UP | DragDirection.DOWN},
      {"hscroll", hscroll(), DragDirection.LEFT | DragDirection.RIGHT},
      {"scroll", scroll(), Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(c.control.is_control());
    EXPECT_EQ(kinds(components(c.control)), expected) << dump(c.control);
    EXPECT_EQ(component(c.control, "DragInterception").get("directions"), c.directions);
    EXPECT_EQ(component(c.control, "PointerTracking").get("drag_only"), Value(true));
  }
}

TEST(ScrollControls, DragThresholdOnlyWhenGiven) {
  EXPECT_TRUE(component(vscroll(), "DragInterception").get("threshold").is_absent());
  EXPECT_EQ(component(vscroll({{"drag_threshold", 0.25}}), "DragInterception").get("threshold"),
            Value(0.25));
  // The threshold belongs to the interception, not to the area.
  EXPECT_TRUE(component(hscroll({{"drag_threshold", 0.5}}), "Scroll").get("threshold").is_absent());
}

TEST(ScrollControls, AreaPropsReachTheArea) {
  const Node area = component(vscroll({{"target_anchor", bind("view.selectedId")},
                                       {"scroll_duration_ms", 600},
                                       {"henabled", true}}),
                              "Scroll");
  // Comparing with a VScroll built from the same props covers the defaults as well as the three
  // given fields.
  EXPECT_EQ(area, VScroll({{"target_anchor", bind("view.selectedId")},
                           {"scroll_duration_ms", 600},
                           {"henabled", true}}));
}

TEST(ScrollParts, TargetWaitDefaultsToTenFrames) {
  // False takes the default of 10, whereas 0 is a wait of its own and is kept.
  const struct {
    Value given;
    Value expected;
  } cases[] = {
      {Value(), Value(10)},
      {Value(false), Value(10)},
      {Value(1), Value(1)},
      {Value(0), Value(0)},
      {bind("view.frames"), bind("view.frames")},
  };
  for (const auto& c : cases) {
    const Node n = ScrollDynamicContentTarget(
        {{"target_anchor", bind("view.target")}, {"frames_to_wait", c.given}});
    EXPECT_EQ(n.get("frames_to_wait"), c.expected) << dump(n);
    EXPECT_EQ(n.get("target_anchor"), bind("view.target"));
  }
}

TEST(ScrollParts, AnchorIdIsKeptEvenWhenEmpty) {
  const struct {
    Value id;
  } cases[] = {{Value("")}, {Value("7")}, {bind("format(\"{:.0f}\", [item.level])")}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollAnchor({{"id", c.id}}).get("id"), c.id);
    const Node ctl = scroll_anchor({{"id", c.id}});
    // The control form must carry the same id on the component inside it.
    EXPECT_EQ(component(ctl, "ScrollAnchor").get("id"), c.id) << dump(ctl);
  }
  // Only a missing id leaves the field out.
  EXPECT_TRUE(ScrollAnchor().get("id").is_absent());
}

TEST(ScrollParts, ContentControlIsNamedForTheArea) {
  const Node c = scroll_content();
  EXPECT_TRUE(c.is_control());
  EXPECT_EQ(c.get("name"), Value("scroll_content"));
  EXPECT_EQ(c({{"name", "list"}}).get("name"), Value("list"));  // callers may rename it
}

TEST(ScrollParts, MagnetsCarryTheirFields) {
  const Node m = scroll_magnet(
      {{"id", "bundle"}, {"tags", list("a", "b")}, {"current_anchor", bind_write_back("view.x")}});
  const Node magnet = component(m, "ScrollMagnet");
  EXPECT_EQ(magnet.get("id"), Value("bundle"));
  EXPECT_EQ(magnet.get("tags"), Value(list("a", "b")));
  EXPECT_EQ(magnet.get("current_anchor"), bind_write_back("view.x"));
  // This magnet brings no Anchor; the default one, tested next, does.
  EXPECT_TRUE(test::find_component(m, "Anchor") == std::nullopt);
}

TEST(ScrollParts, DefaultMagnetIsCentredAndAlwaysNamedDefault) {
  // The id given here is replaced by "default", while current_anchor is still passed on.
  const Node m = default_scroll_magnet(
      {{"id", "ignored"}, {"current_anchor", bind_write_back("view.current")}});
  const Node magnet = component(m, "ScrollMagnet");
  EXPECT_EQ(magnet.get("id"), Value("default"));
  EXPECT_EQ(magnet.get("current_anchor"), bind_write_back("view.current"));
  EXPECT_TRUE(magnet.get("tags").is_absent());
  const Node anchor = component(m, "Anchor");
  // Zero offsets from both centre lines centre the magnet, so no left edge is expected.
  EXPECT_EQ(anchor.get("hcenter"), Value(0));
  EXPECT_EQ(anchor.get("vcenter"), Value(0));
  EXPECT_TRUE(anchor.get("left").is_absent());
}

TEST(ScrollIndicators, AxisAndTheWholeRecordAsFragment) {
  const Record props{{"min_size", 20}, {"hide_when_fit", true}, {"hide_on_idle", false}};
  const struct {
    const char* label;
    Node control;
    EnumValue axis;
  } cases[] = {
      {"hscrollbar", hscrollbar(props), Axis.X},
      {"vscrollbar", vscrollbar(props), Axis.Y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node indicator = component(c.control, "ScrollIndicator");
    EXPECT_EQ(indicator.get("axis"), Value(c.axis));
    // Set by the builder itself, as the props above do not mention it.
    EXPECT_EQ(indicator.get("shrink_on_overscroll"), Value(true));
    // The caller's record travels as one positional fragment and is not spread over the fields;
    // the size must be asserted before entry 0 is read.
    ASSERT_EQ(indicator.positional().size(), 1u);
    EXPECT_EQ(indicator.positional()[0], Value(props));  // false stays false inside
  }
}

TEST(ScrollbarAutoHiding, FourComponentsInOrder) {
  const List l = ScrollbarSwitch();
  EXPECT_EQ(kinds(components(l)), (std::vector<std::string>{"StateHolder", "ScrollbarAutoHide",
                                                            "Visibility", "Colorize"}));
  const std::vector<Node> parts = components(l);
  // These two components read the state variables that the StateHolder's states define, so the
  // names here and in the states must stay the same.
  EXPECT_EQ(parts[2].get("visible"), state_var("scrollbar_visible"));
  EXPECT_EQ(parts[3].get("color"), state_var("scrollbar_color"));
}

TEST(ScrollbarAutoHiding, StartsHiddenInTheHiddenColour) {
  const Color hidden(1, 1, 1, 0), shown(1, 1, 1, 0.5);
  const List l = ScrollbarSwitch({{"hidden_color", hidden},
                                  {"visible_color", shown},
                                  {"appear_animation", "/appear.act"},
                                  {"disappear_animation", "/disappear.act"}});
  // The holder has the starting state as a field and one positional node with the states in it:
  // the entries `hidden` and `visible` by name, and the two transitions as positional parts,
  // appear first.
  const Node holder = components(l)[0];
  EXPECT_EQ(holder.get("state"), Value("hidden"));
  ASSERT_EQ(holder.positional().size(), 1u);
  const Node states = holder.positional()[0].node();
  const Node h = states.get("hidden").node();
  const Node v = states.get("visible").node();
  EXPECT_EQ(h.get("scrollbar_visible"), Value(false));
  EXPECT_EQ(h.get("scrollbar_color"), Value(hidden));
  EXPECT_EQ(v.get("scrollbar_visible"), Value(true));
  EXPECT_EQ(v.get("scrollbar_color"), Value(shown));

  // Stops the test before the two entries are read if one is missing.
  ASSERT_EQ(states.positional().size(), 2u) << dump(states);
  const Node appear = states.positional()[0].node();
  const Node disappear = states.positional()[1].node();
  EXPECT_EQ(appear.get("from"), Value("hidden"));
  EXPECT_EQ(appear.get("to"), Value("visible"));
  EXPECT_EQ(appear.get("animation"), Value("/appear.act"));
  EXPECT_EQ(disappear.get("from"), Value("visible"));
  EXPECT_EQ(disappear.get("to"), Value("hidden"));
  EXPECT_EQ(disappear.get("animation"), Value("/disappear.act"));
}

TEST(ScrollbarAutoHiding, AutoHideStateNamesDefaultToTheHolderEntries) {
  // A false state name falls back to the default name, but a false flag stays false and an absent
  // flag stays absent, so the two kinds of prop treat false differently.
  const struct {
    const char* label;
    Record props;
    Value hidden, visible, when_fit, on_idle;
  } cases[] = {
      {"no props", {}, Value("hidden"), Value("visible"), Value(), Value()},
      {"false names and flags",
       {{"hidden_state", false}, {"hide_when_fit", false}, {"hide_on_idle", false}},
       Value("hidden"),
       Value("visible"),
       Value(false),
       Value(false)},
      {"own names",
       {{"hidden_state", "off"}, {"visible_state", "on"}, {"hide_when_fit", true}},
       Value("off"),
       Value("on"),
       Value(true),
       Value()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Index 1 is the ScrollbarAutoHide component, by the order checked in FourComponentsInOrder.
    const Node auto_hide = components(ScrollbarSwitch(c.props))[1];
    EXPECT_EQ(auto_hide.get("hidden_state"), c.hidden);
    EXPECT_EQ(auto_hide.get("visible_state"), c.visible);
    EXPECT_EQ(auto_hide.get("hide_when_fit"), c.when_fit);
    EXPECT_EQ(auto_hide.get("hide_on_idle"), c.on_idle);
  }
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(ScrollTraces, EveryNodeRecordsTheCallersLine) {
  // `here` stands on a line of its own and is passed to each builder. A builder that makes inner
  // nodes must pass it on; one that let them take their own place would record another line, and
  // traced_to would fail for that tree.
  const Site here = Site::current();
  const struct {
    const char* label;
    // A Value, because ScrollbarSwitch gives a List while the others give a Node.
    Value tree;
  } cases[] = {
      {"vscroll", vscroll({{"drag_threshold", 0.5}}, here)},
      {"hscroll", hscroll({}, here)},
      {"scroll", scroll({}, here)},
      {"ScrollbarSwitch", ScrollbarSwitch({{"hidden_color", Color(1, 1, 1, 0)}}, here)},
      {"default_scroll_magnet", default_scroll_magnet({{"tags", list("a")}}, here)},
      {"vscrollbar", vscrollbar({{"min_size", 10}}, here)},
      {"scroll_anchor", scroll_anchor({{"id", "x"}}, here)},
      {"ScrollDynamicContentTarget", ScrollDynamicContentTarget({}, here)},
  };
  for (const auto& c : cases) EXPECT_TRUE(test::traced_to(c.tree, here)) << c.label;
}

}  // namespace
}  // namespace ui

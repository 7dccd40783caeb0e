/*
 * Checks the button builders, from single components such as Button, OverlayButton and
 * ButtonStateSwitch up to the trees made by text_button, bordered_button, textured_button and
 * blur_button. Nearly everything is checked on the built tree, with tree_query helpers picking out
 * components and children by kind or name. A look keeps its per-state values as entries of a
 * StateHolder, and its drawing children read them through state variables such as `fill_color`, so
 * both ends of that link are tested. One test opens a screen in a Session and presses a real
 * button to see the value change.
 */
#include "client_ext/ui/stdlib/buttons.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums/layout.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

using test::child;
using test::children;
using test::component;
using test::components;
using test::find_child;
using test::find_component;
using test::kinds;
using test::names;

// The order counts, since entry_names is compared with this vector as a sequence. text_button does
// not fit it: that button has no disabled entry.
const std::vector<std::string> kLookStates{"normal", "pressed", "disabled"};

// The state entry of `state` in the first state holder of a button.
Node entry(const Node& button, const char* state) {
  const Node holder = component(button, "StateHolder");
  // The holder's first positional value is a node with one named entry per state. Using at() makes
  // an empty holder throw instead of reading out of bounds.
  const Value& e = holder.positional().at(0).node().get(state);
  // Throwing with the dumped holder ends the test with the tree in view, where a plain failed
  // comparison would hide which entry was missing.
  if (!e.is_node())
    throw std::runtime_error(std::string("no entry ") + state + "\n" + dump(holder));
  return e.node();
}

// Returns the names in the order they are declared, not sorted: "disabled" comes last in the
// ready-made looks though it is first in the alphabet.
std::vector<std::string> entry_names(const Node& button) {
  std::vector<std::string> out;
  for (const auto& [name, v] :
       component(button, "StateHolder").positional().at(0).node().data().named())
    out.push_back(name);
  return out;
}

// The shape of a drawing child: the first component that does not place it.
Node shape_of(const Node& control) {
  // Just these three kinds are skipped. If a drawing child gained another component ahead of its
  // shape, that one would be returned instead and the cap checks would read the wrong node.
  for (const Node& c : components(control)) {
    const std::string_view k = c.kind().name;
    if (k != "Control" && k != "Size" && k != "Anchor") return c;
  }
  throw std::runtime_error("no shape in\n" + dump(control));
}

TEST(ButtonBehaviour, EventModeDefaultsToRelease) {
  // False counts as "not given" for this prop and yields ON_RELEASE. A binding is stored as it is,
  // because its value is not known while the tree is built.
  const struct {
    const char* label;
    Value given;
    Value expected;
  } cases[] = {
      {"absent", Value(), ButtonEventMode.ON_RELEASE},
      {"false", Value(false), ButtonEventMode.ON_RELEASE},
      {"on press", ButtonEventMode.ON_PRESS, ButtonEventMode.ON_PRESS},
      {"continuous", ButtonEventMode.CONTINUOUS, ButtonEventMode.CONTINUOUS},
      {"bound", bind("hud.mode"), bind("hud.mode")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Button({{"event_mode", c.given}}).get("event_mode"), c.expected);
    // The bare button and the text button hand the mode to their behaviour.
    EXPECT_EQ(component(button({{"event_mode", c.given}}), "Button").get("event_mode"), c.expected);
    EXPECT_EQ(component(text_button({{"event_mode", c.given}}), "Button").get("event_mode"),
              c.expected);
  }
}

TEST(ButtonBehaviour, OutsideEmissionOffAndTriggerNamesOnlyWhenGiven) {
  const Node plain = Button();
  // The default is written out as false, not left for the reader of the node to assume. Trigger
  // names are different: they have no default and stay absent until given.
  EXPECT_EQ(plain.get("emit_outside_rect"), Value(false));
  for (const char* k : {"on_click", "on_press", "on_release"})
    EXPECT_TRUE(plain.get(k).is_absent());
  const Node named = Button({{"emit_outside_rect", true}, {"on_release", "lift"}});
  EXPECT_EQ(named.get("emit_outside_rect"), Value(true));
  EXPECT_EQ(named.get("on_release"), Value("lift"));
  EXPECT_TRUE(named.get("on_click").is_absent());
}

TEST(ButtonBehaviour, EventModeOfAnotherSetIsRefused) {
  // Trigger.PRESS sounds right but belongs to another enum than ButtonEventMode, so similar names
  // do not make the two interchangeable. The error has to name the builder with its prop, and the
  // caller's file.
  EXPECT_TRUE(RefusedNaming(
      [] {
        return Button({{"event_mode", Trigger.PRESS}});
      },
      {"Button: `event_mode`", "buttons_test.cpp"}));
}

// Here false is a real answer and must be kept, and true is filled in just for an absent prop.
// Using the false-means-default rule of `event_mode` would make it impossible to switch tracking
// off.
TEST(OutsidePressWatcher, TrackSelfIsHandedOnWheneverPresent) {
  const struct {
    const char* label;
    Value given;
    Value expected;
  } cases[] = {
      {"absent", Value(), Value(true)},
      {"false", Value(false), Value(false)},
      {"true", Value(true), Value(true)},
      {"bound", bind("popup.modal"), bind("popup.modal")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node n = OverlayButton({{"track_self", c.given}});
    EXPECT_EQ(n.get("track_self"), c.expected) << dump(n);
    // These two default to false and do not follow `track_self`, whichever value it has.
    EXPECT_EQ(n.get("track_children"), Value(false));
    EXPECT_EQ(n.get("emit_inside_rect"), Value(false));
  }
  EXPECT_EQ(OverlayButton({{"track_children", true}, {"on_press", "away"}}).get("on_press"),
            Value("away"));
}

TEST(ButtonStateNames, StateNamesAndTheirFallbacks) {
  const Value selected = bind("if tab.key == filter then \"selected\" else \"normal\"");
  // Outside and hover fall back to the resolved normal state, not to a fixed name. With
  // `normal_state` "selected" both become "selected", while pressed and disabled keep their own
  // defaults. A binding is copied the same way, so all the states that fall back to it carry the
  // same live expression.
  const struct {
    const char* label;
    Record props;
    Value normal, pressed, outside, hovered, disabled;
  } cases[] = {
      {"defaults",
       {},
       Value("normal"),
       Value("pressed"),
       Value("normal"),
       Value("normal"),
       Value("disabled")},
      {"only a normal state",
       {{"normal_state", "selected"}},
       Value("selected"),
       Value("pressed"),
       Value("selected"),
       Value("selected"),
       Value("disabled")},
      {"bound normal and pressed",
       {{"normal_state", selected}, {"pressed_state", selected}},
       selected,
       selected,
       selected,
       selected,
       Value("disabled")},
      {"false normal falls back",
       {{"normal_state", false}},
       Value("normal"),
       Value("pressed"),
       Value("normal"),
       Value("normal"),
       Value("disabled")},
      {"own outside and hover",
       {{"normal_state", "idle"},
        {"pressed_outside_state", "away"},
        {"hovered_state", "hot"},
        {"disabled_state", "off"}},
       Value("idle"),
       Value("pressed"),
       Value("away"),
       Value("hot"),
       Value("off")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node n = ButtonStateSwitch(c.props);
    EXPECT_EQ(n.get("normal_state"), c.normal);
    EXPECT_EQ(n.get("pressed_state"), c.pressed);
    EXPECT_EQ(n.get("pressed_outside_state"), c.outside);
    EXPECT_EQ(n.get("hovered_state"), c.hovered);
    EXPECT_EQ(n.get("disabled_state"), c.disabled);
  }
  // `enabled` has no default. It is handed on by presence, because dropping a false would look the
  // same as not having given it.
  EXPECT_TRUE(ButtonStateSwitch().get("enabled").is_absent());
  EXPECT_EQ(ButtonStateSwitch({{"enabled", false}}).get("enabled"), Value(false));
}

TEST(HoverWatcher, TheWholeRecordIsItsFragment) {
  const Record props{{"on_enter", "glow"}, {"track", false}};
  const Node n = Hover(props);
  // The record is stored whole as one positional value, so the names in it are not interpreted and
  // the false under `track` survives.
  ASSERT_EQ(n.positional().size(), 1u);
  EXPECT_EQ(n.positional()[0], Value(props));
}

TEST(BareButton, BehaviourThenRectanglePointerInput) {
  const Node b = button({{"emit_outside_rect", true}});
  // kinds keeps the components in order, so this pins their sequence as well as their presence.
  // The text button and the ready-made looks begin with the same three.
  EXPECT_EQ(kinds(components(b)), (std::vector<std::string>{"Control", "Button", "PointerInput"}));
  EXPECT_EQ(component(b, "Button").get("emit_outside_rect"), Value(true));
  EXPECT_EQ(component(b, "PointerInput").get("hit_test"), Value(HitTestShape.RECT));
  EXPECT_TRUE(children(b).empty());
}

TEST(TextButton, ColoursOfItsTwoStates) {
  const Node plain = text_button({{"text", "Go"}});
  EXPECT_EQ(entry_names(plain), (std::vector<std::string>{"normal", "pressed"}));
  EXPECT_EQ(component(plain, "StateHolder").get("state"), Value("normal"));
  EXPECT_EQ(entry(plain, "normal").get("color"), Value(COLOR.WHITE));
  EXPECT_EQ(entry(plain, "pressed").get("color"), Value(Color(1, 1, 1, 0.5)));
  // The inner node holds nothing but named entries. Positional values there would be transitions,
  // so the colours switch at once.
  EXPECT_EQ(component(plain, "StateHolder").positional().at(0).node().positional().size(), 0u);

  const Node red = text_button({{"normal_color", COLOR.RED}, {"pressed_color", false}});
  EXPECT_EQ(entry(red, "normal").get("color"), Value(COLOR.RED));
  // A false pressed colour falls back to half-transparent white, not to the caller's normal red.
  // The ready-made looks differ: an unset state there takes its value from the normal one.
  EXPECT_EQ(entry(red, "pressed").get("color"), Value(Color(1, 1, 1, 0.5)));
}

TEST(TextButton, BackgroundSwitchAndTextChildInOrder) {
  const Node b = text_button({{"text", "Go"}, {"font", "H2"}});
  // The expected list is put together from the smaller builders and so follows them when they
  // change. The StateHolder is taken from the button under test, which means that just its
  // position is checked here; its contents are checked in the test above.
  std::vector<Node> expected{control_component(), Button({{"text", "Go"}, {"font", "H2"}}),
                             component(button(), "PointerInput"), component(b, "StateHolder")};
  // The background's components are spliced into the button's own list, so the button draws its
  // colour itself and `text` is its one child. The colour is read from the `color` variable that
  // the state entries set.
  for (const Node& c : components(ColorRect({{"color", state_var("color")}})))
    expected.push_back(c);
  expected.push_back(ButtonStateSwitch());
  EXPECT_EQ(components(b), expected) << dump(b);
  EXPECT_EQ(names(children(b)), (std::vector<std::string>{"text"}));
  const Node t = child(b, "text");
  EXPECT_EQ(component(t, "Text").get("text"), Value("Go"));
  EXPECT_EQ(component(t, "Text").get("font"), Value("H2"));
  EXPECT_EQ(component(t, "Align").get("align"), Value(Alignment.CENTER | Alignment.MIDDLE));
  const Value left = Alignment.LEFT | Alignment.MIDDLE;
  EXPECT_EQ(component(child(text_button({{"text_align", left}}), "text"), "Align").get("align"),
            left);
}

TEST(TextButton, AutosizeSizesTheTextToItsContent) {
  // Whether a binding is true cannot be known at build time, so it counts as given and selects
  // sizing to content. False and absent both make the label fill the button.
  const struct {
    const char* label;
    Value autosize;
    const char* key;
  } cases[] = {
      {"absent", Value(), "fill"},
      {"false", Value(false), "fill"},
      {"true", Value(true), "content"},
      {"bound counts as given", bind("view.compact"), "content"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node size =
        component(child(text_button({{"text_autosize", c.autosize}}), "text"), "Size");
    EXPECT_EQ(size.get(c.key), Value(1)) << dump(size);
    // Exactly one sizing rule may be present, so choosing `content` has to remove `fill`, not just
    // add to it.
    EXPECT_EQ(size.data().named().size(), 1u) << dump(size);
  }
}

TEST(TextButton, ALabelSizedToItsTextStandsWhereItsAlignmentSays) {
  // A label that fills the button aligns its text within itself, but one shrunk to its text has to
  // be placed by an Anchor. Each alignment is split into a horizontal and a vertical side at
  // offset 0, so LEFT | TOP gives `left` and `top`. A bound alignment cannot be split while
  // building, and the label is then centred both ways.
  const struct {
    const char* label;
    Value align;
    std::vector<std::string> sides;
  } cases[] = {
      {"centred by default", Value(), {"hcenter", "vcenter"}},
      {"left and top", Value(Alignment.LEFT | Alignment.TOP), {"left", "top"}},
      {"right and bottom", Value(Alignment.RIGHT | Alignment.BOTTOM), {"right", "bottom"}},
      {"a bound alignment: the middle", bind("view.align"), {"hcenter", "vcenter"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node anchor = component(
        child(text_button({{"text_autosize", true}, {"text_align", c.align}}), "text"), "Anchor");
    std::vector<std::string> sides;
    // The sides are collected in declaration order, the horizontal one first, and compared as a
    // sequence.
    for (const auto& [k, v] : anchor.data().named()) {
      EXPECT_EQ(v, Value(0)) << k;
      sides.push_back(k);
    }
    EXPECT_EQ(sides, c.sides);
  }
  EXPECT_FALSE(find_component(child(text_button(), "text"), "Anchor")) << "a filling label";
}

using Look = std::function<Node(const Record&)>;

// `variables` holds the state variables that the look sets. Putting `normal_`, `pressed_` or
// `disabled_` in front of one gives the matching prop, for example `pressed_fill_color`.
struct NamedLook {
  const char* name;
  Look build;
  std::vector<std::string> variables;
};

// Tests that loop over this list hold both looks to the same rules. textured_button lists no
// `border_color`, as its edge comes from the sprite's caps.
std::vector<NamedLook> looks() {
  return {
      {"bordered_button",
       [](const Record& r) { return bordered_button(r); },
       {"border_color", "fill_color", "text_color"}},
      {"textured_button",
       [](const Record& r) { return textured_button(r); },
       {"fill_color", "text_color"}},
  };
}

TEST(ReadyMadeLooks, InputSwitchOnlyWhenEnabledIsPresent) {
  const struct {
    const char* label;
    Value enabled;
  } cases[] = {{"absent", Value()}, {"false", Value(false)}, {"bound", bind("view.canApply")}};
  for (const NamedLook& l : looks()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(l.name) + " / " + c.label);
      const Node b = l.build({{"enabled", c.enabled}});
      const std::vector<std::string> own = kinds(components(b));
      std::vector<std::string> expected{"Control", "Button", "PointerInput"};
      // Presence decides, so `enabled` false still adds an InputSwitch, which then carries the
      // false. The switch sits between the pointer input and the state holder, which is why it is
      // added before the last two names.
      if (present(c.enabled)) expected.push_back("InputSwitch");
      expected.insert(expected.end(), {"StateHolder", "ButtonStateSwitch"});
      EXPECT_EQ(own, expected) << dump(b);
      if (present(c.enabled)) {
        EXPECT_EQ(component(b, "InputSwitch").get("enabled"), c.enabled);
      }
    }
  }
}

TEST(ReadyMadeLooks, FireOnReleaseWhateverTheCallerPasses) {
  for (const NamedLook& l : looks()) {
    const Node b = l.build({{"event_mode", ButtonEventMode.ON_PRESS}, {"emit_outside_rect", true}});
    // Comparing with a Button built from no props shows that both passed settings were ignored.
    // text_button, by contrast, hands the event mode on to its behaviour.
    EXPECT_EQ(component(b, "Button"), Button()) << l.name;
  }
}

TEST(ReadyMadeLooks, PressedAndDisabledFallBackToNormal) {
  const Color n(0.1, 0.1, 0.1, 1), p(0.2, 0.2, 0.2, 1);
  const Record normal_extras{{"icon_color", COLOR.WHITE}};
  const Record disabled_extras{{"icon_color", Color(1, 1, 1, 0.3)}};
  for (const NamedLook& l : looks()) {
    for (const std::string& var : l.variables) {
      SCOPED_TRACE(std::string(l.name) + " / " + var);
      // The three props cover the three outcomes: normal is set, pressed has its own value, and
      // disabled is false and so takes the normal colour.
      const Node b = l.build({{"normal_" + var, n},
                              {"pressed_" + var, p},
                              {"disabled_" + var, false},
                              {"ext_normal_props", normal_extras},
                              {"ext_disabled_props", disabled_extras}});
      EXPECT_EQ(entry_names(b), kLookStates);
      EXPECT_EQ(component(b, "StateHolder").get("state"), Value("normal"));
      EXPECT_EQ(entry(b, "normal").get(var), Value(n));
      EXPECT_EQ(entry(b, "pressed").get(var), Value(p));
      EXPECT_EQ(entry(b, "disabled").get(var), Value(n));
      EXPECT_EQ(entry(b, "normal").positional(), Record::Positional{Value(normal_extras)});
      // The extra props travel as one positional record inside the entry. No pressed record is
      // given, so the pressed entry repeats the normal one, while disabled uses its own.
      EXPECT_EQ(entry(b, "pressed").positional(), Record::Positional{Value(normal_extras)});
      EXPECT_EQ(entry(b, "disabled").positional(), Record::Positional{Value(disabled_extras)});
      EXPECT_EQ(component(b, "StateHolder").positional().at(0).node().positional().size(), 0u)
          << "no transitions";
    }
  }
}

TEST(ReadyMadeLooks, UnsetColoursLeaveTheVariablesUnset) {
  for (const NamedLook& l : looks()) {
    const Node b = l.build({});
    // The three entries still exist but are empty. No colour is made up when the caller gives
    // none, so the variables stay unset in every state.
    for (const std::string& state : kLookStates) {
      const Node e = entry(b, state.c_str());
      EXPECT_TRUE(e.data().empty()) << l.name << " " << state << "\n" << dump(e);
    }
  }
}

TEST(ReadyMadeLooks, LabelOnlyWhenTextIsPresent) {
  const struct {
    const char* label;
    Value text;
  } cases[] = {{"absent", Value()}, {"empty", Value("")}, {"bound", bind("item.title")}};
  for (const NamedLook& l : looks()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(l.name) + " / " + c.label);
      const Node b =
          l.build({{"text", c.text}, {"font", "H3"}, {"color", COLOR.RED}, {"word_wrap", false}});
      const auto lbl = find_child(b, "label");
      // Empty text is present and still makes a label; just an absent text leaves it out. The
      // check is fatal because the lines below open the label.
      ASSERT_EQ(lbl.has_value(), present(c.text)) << dump(b);
      if (!lbl) continue;
      const Node t = component(*lbl, "Text");
      EXPECT_EQ(t.get("text"), c.text);
      EXPECT_EQ(t.get("font"), Value("H3"));
      EXPECT_EQ(t.get("word_wrap"), Value(false));
      EXPECT_TRUE(t.get("color").is_absent()) << "the label's colour is the state's text colour";
      // The red passed as `color` must not reach the label. Its colour comes from `text_color`, so
      // it can change with the button's state.
      EXPECT_EQ(component(*lbl, "Colorize").get("color"), state_var("text_color"));
      EXPECT_EQ(component(*lbl, "Align").get("align"), Value(Alignment.CENTER | Alignment.MIDDLE));
    }
  }
}

TEST(BorderedButton, BorderDecidesFrameFillInsetAndLabelInset) {
  // The label sits 2 inside the border: no border gives 2 and a border of 3 gives 5. A border of 0
  // is present, so the frame child exists even though it adds no inset, while false removes it.
  // For a binding the sum becomes new expression text, with brackets that keep a compound border
  // expression together before 2 is added.
  const struct {
    const char* label;
    Value border;
    bool framed;
    Value fill_inset, label_inset;
  } cases[] = {
      {"absent", Value(), false, Value(0), Value(2)},
      {"false", Value(false), false, Value(0), Value(2)},
      {"zero", Value(0), true, Value(0), Value(2)},
      {"three", Value(3), true, Value(3), Value(5)},
      {"bound", bind("style.border"), true, bind("style.border"), bind("(style.border) + 2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node b = bordered_button({{"border", c.border}, {"text", "OK"}});
    // The children are compared in order: fill, then frame, then label. An unframed button leaves
    // out the middle one and keeps the rest in place.
    EXPECT_EQ(names(children(b)), c.framed ? (std::vector<std::string>{"bg", "border", "label"})
                                           : (std::vector<std::string>{"bg", "label"}))
        << dump(b);
    const Node bg_anchor = component(child(b, "bg"), "Anchor");
    const Node label_anchor = component(child(b, "label"), "Anchor");
    for (const char* side : {"left", "right", "top", "bottom"}) {
      EXPECT_EQ(bg_anchor.get(side), c.fill_inset) << side;
      EXPECT_EQ(label_anchor.get(side), c.label_inset) << side;
    }
    if (!c.framed) continue;
    const Node frame = child(b, "border");
    const Node nine_patch = shape_of(frame);
    // With the centre turned off the nine-patch draws its edges alone, and caps equal to the
    // border set their thickness. The frame fills the whole button while the fill is inset by the
    // same width, so the two do not overlap.
    EXPECT_EQ(nine_patch.get("center_enabled"), Value(false));
    for (const char* cap : {"left_cap", "right_cap", "top_cap", "bottom_cap"})
      EXPECT_EQ(nine_patch.get(cap), c.border) << cap;
    EXPECT_EQ(component(frame, "Colorize").get("color"), state_var("border_color"));
    EXPECT_EQ(component(frame, "Size").get("fill"), Value(1));
  }
}

TEST(BorderedButton, FillDrawsTheStateColourInTheGivenMaterial) {
  const Node plain = child(bordered_button({}), "bg");
  EXPECT_EQ(component(plain, "Colorize").get("color"), state_var("fill_color"));
  // COLOR is the default material. The state colour is applied separately, so changing the
  // material does not touch it.
  EXPECT_EQ(component(plain, "Material").get("path"), Value(MATERIALS.COLOR));
  const Node blurred = child(bordered_button({{"material", MATERIALS.BLUR_3D}}), "bg");
  EXPECT_EQ(component(blurred, "Material").get("path"), Value(MATERIALS.BLUR_3D));
}

TEST(BorderedButton, ALiveBorderThatCannotBeOffsetIsRefusedForTheLabel) {
  // Without a label nothing needs the sum, so a state variable border is fine.
  EXPECT_NO_THROW(bordered_button({{"border", state_var("frame_width")}}));
  // A binding can be extended to `(…) + 2`, but a state variable cannot be offset that way. The
  // error appears just when a label needs the sum, and it names the prop and the caller's file.
  EXPECT_TRUE(RefusedNaming(
      [] {
        return bordered_button({{"border", state_var("frame_width")}, {"text", "OK"}});
      },
      {"bordered_button: `border`", "buttons_test.cpp"}));
}

TEST(TexturedButton, CapsFallBackToCapsThenZero) {
  // Each side resolves on its own: its own cap if present, then `caps`, then 0. With `caps` 4 and
  // `left_cap` 7 the result is 7, 4, 4, 4. A false side counts as not given and takes 4, but a 0
  // is kept.
  const struct {
    const char* label;
    Record props;
    double left, right, top, bottom;
  } cases[] = {
      {"none", {}, 0, 0, 0, 0},
      {"shared caps", {{"caps", 22}}, 22, 22, 22, 22},
      {"own side wins", {{"caps", 4}, {"left_cap", 7}}, 7, 4, 4, 4},
      {"false side falls back", {{"caps", 4}, {"top_cap", false}}, 4, 4, 4, 4},
      {"zero side stays", {{"caps", 4}, {"bottom_cap", 0}}, 4, 4, 4, 0},
      {"sides without caps", {{"right_cap", 3}}, 0, 3, 0, 0},
      {"singular cap is not read", {{"cap", 9}}, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node bg = child(textured_button(test::with({{"sprite", "/key.sprite"}}, c.props)), "bg");
    const Node nine_patch = shape_of(bg);
    EXPECT_EQ(nine_patch.get("left_cap"), Value(c.left)) << dump(bg);
    EXPECT_EQ(nine_patch.get("right_cap"), Value(c.right));
    EXPECT_EQ(nine_patch.get("top_cap"), Value(c.top));
    EXPECT_EQ(nine_patch.get("bottom_cap"), Value(c.bottom));
    EXPECT_EQ(component(bg, "SpriteImage").get("sprite"), Value("/key.sprite"));
    EXPECT_EQ(component(bg, "Colorize").get("color"), state_var("fill_color"));
  }
}

TEST(TexturedButton, BackgroundAndLabelFillTheButton) {
  const Node b = textured_button({{"text", "Leave"}});
  EXPECT_EQ(names(children(b)), (std::vector<std::string>{"bg", "label"}));
  for (const char* name : {"bg", "label"}) {
    const Node c = child(b, name);
    EXPECT_EQ(component(c, "Size").get("fill"), Value(1)) << name;
    // Unlike the bordered look there is no inset to apply, so both children fill the button and
    // need no Anchor.
    EXPECT_FALSE(find_component(c, "Anchor").has_value()) << name;
  }
}

TEST(BlurButton, FixedLookOverTheCallersContent) {
  const Record extras{{"icon_color", COLOR.WHITE}};
  // Mixes props that blur_button passes through (text, `enabled`, the extra state props) with ones
  // it fixes itself (fill colour, border, material). The second group must have no effect.
  const Node b = blur_button({{"text", "Play"},
                              {"enabled", bind("view.ready")},
                              {"ext_normal_props", extras},
                              {"normal_fill_color", COLOR.RED},
                              {"border", 9},
                              {"material", MATERIALS.COLOR}});
  EXPECT_EQ(entry(b, "normal").get("fill_color"), Value(Color(0.1, 0.1, 0.1, 1)));
  EXPECT_EQ(entry(b, "pressed").get("fill_color"), Value(Color(0.05, 0.05, 0.05, 1)));
  EXPECT_EQ(entry(b, "disabled").get("fill_color"), Value(Color(0.1, 0.1, 0.1, 1)));
  for (const std::string& state : kLookStates)
    EXPECT_EQ(entry(b, state.c_str()).get("border_color"), Value(Color(1, 1, 1, 0.5))) << state;
  // The extras were given for the normal state, and the pressed entry inherits them even though
  // its colours are fixed by the look.
  EXPECT_EQ(entry(b, "pressed").positional(), Record::Positional{Value(extras)});
  EXPECT_EQ(component(b, "InputSwitch").get("enabled"), bind("view.ready"));
  EXPECT_EQ(component(child(b, "bg"), "Material").get("path"), Value(MATERIALS.BLUR_3D_ADD));
  // The look's own border of 2 is used, not the caller's 9.
  EXPECT_EQ(shape_of(child(b, "border")).get("left_cap"), Value(2));
  // The label inset is the fixed border of 2 plus the usual 2. A border of 9 getting through would
  // make it 11.
  EXPECT_EQ(component(child(b, "label"), "Anchor").get("top"), Value(4));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(PressedTextStates, TheTextDimsWhileTheButtonIsHeld) {
  Session s;
  s.client().flow().add_state("Main");
  // Three parts work together here: pressed_text_states supplies `text_color` for the states,
  // ButtonStateSwitch changes the state on input, and the label reads the variable. Leaving one
  // out breaks the chain from press to colour.
  s.client().open(control()({
                      {"name", "screen"},
                      Size({{"fill", 1}}),
                      button()({
                          {"name", "go"},
                          Size({{"fixed", 100}}),
                          pressed_text_states(),
                          ButtonStateSwitch(),
                          text({{"text", "Go"}, {"color", state_var("text_color")}})({
                              {"name", "label"},
                              Size({{"fill", 1}}),
                          }),
                      }),
                  }),
                  "tests.stdlib.pressed_text", "Main");
  s.frame(0);
  // The variable is evaluated at the label, although the states belong to its parent button, so
  // this also covers the lookup from child to parent. Being a lambda, it reads the current value
  // at each call.
  const auto color = [&] { return s.runtime().eval(s.get("label"), state_var("text_color")); };
  EXPECT_EQ(color(), Value(COLOR.WHITE));
  s.press("go");
  // A frame is run after opening and after each input, and the colour is read just after it, so
  // the test does not depend on a change showing before the next frame.
  s.frame(0);
  EXPECT_EQ(color(), Value(COLOR.WHITE_ALPHA_05));
  s.release("go");
  s.frame(0);
  EXPECT_EQ(color(), Value(COLOR.WHITE));
}

TEST(ButtonTraces, EveryNodeRecordsTheCallersLine) {
  const Record extras{{"icon_color", COLOR.WHITE}};
  // One call site is captured and passed to the builders, so the rows share the same expected
  // location although they stand on different lines.
  const Site here = Site::current();
  // The props are chosen to bring in optional parts: text adds a label, a border adds the frame
  // and `enabled` adds the input switch. The nodes made for those parts then have their traces
  // checked too.
  const struct {
    const char* label;
    Value tree;
  } cases[] = {
      {"button", button({}, here)},
      {"text_button", text_button({{"text", "Go"}}, here)},
      {"bordered_button",
       bordered_button({{"text", "OK"}, {"border", 2}, {"enabled", true}}, here)},
      {"textured_button", textured_button({{"text", "OK"}, {"ext_normal_props", extras}}, here)},
      {"blur_button", blur_button({{"text", "OK"}}, here)},
      {"OverlayButton", OverlayButton({}, here)},
      {"Hover", Hover({{"x", 1}}, here)},
  };
  for (const auto& c : cases) EXPECT_TRUE(test::traced_to(c.tree, here)) << c.label;
}

}  // namespace
}  // namespace ui

/*
 * Checks the standard buttons in two ways. The click and state tests open registered screens in a
 * session, each holding one button, and drive it by input and by changes to the view model. The
 * other tests call the builders directly and look into the node tree they return, so they need no
 * session. Several of these fetch the button's state table with entries_of() and look up one
 * variable in one state with variable().
 */
#include "client_ext/ui/shared/buttons.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::sound_line;
using shared_test::states;

using Builder = Node (*)(const Record&, const Site&);

// A screen holding one standard button "b" that sends "pressed" on click, enabled while
// `view.enabled`.
Node screen_with(Builder b, Record props) {
  // `props` is a copy, so each variant gets the enabled binding without listing it. The Site is
  // passed by hand below because a call through a function pointer cannot use the builder's
  // default arguments.
  props.set("enabled", bind("view.enabled"));
  return control()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "test_button_view"}}),
      b(props, Site::current())({
          {"name", "b"},
          Size({{"hfixed", 200}, {"vfixed", 50}}),
          EmitFlowEvent({{"name", "pressed"}}),
      }),
  });
}

// The key names both the variable and the prototype, so BUTTON(plain, ...) registers
// "tests.shared.buttons.plain". The props come through __VA_ARGS__ because the preprocessor splits
// a braced list at its commas. The unary plus turns the lambda into a plain function pointer.
#define BUTTON(key, builder, ...)                                                    \
  const PrototypeRegistration key##_reg {                                            \
    "tests.shared.buttons." #key, +[] { return screen_with(&builder, __VA_ARGS__); } \
  }

BUTTON(bordered, std_bordered_button, {{"text", "OK"}});
BUTTON(bordered_buy, std_bordered_button, {{"text", "OK"}, {"sound_event", "buy"}});
// An empty sound_event means no sound, unlike a missing one, which gives "click".
BUTTON(bordered_silent, std_bordered_button, {{"text", "OK"}, {"sound_event", ""}});
// The sound is bound to the view model, so the click test has to set `sound` there; it uses
// "play".
BUTTON(action, action_bordered_button, {{"text", "Buy"}, {"sound_event", bind("view.sound")}});
BUTTON(plain, std_button, {{"text", "OK"}, {"boxless", true}});
BUTTON(plain_tab, std_button, {{"text", "OK"}, {"sound_event", "tab_switch"}});
BUTTON(options, std_options_button, {{"text", "Options"}, {"sound_event", "buy"}});

#undef BUTTON

// `variant` is the key given to BUTTON, and `sent` is the complete output expected from one click:
// a missing or an additional line fails the case.
struct ClickCase {
  std::string variant;
  std::vector<std::string> sent;
};

TEST(StandardButtons, ClickFiresTheCallersEmittersAndPlaysTheSound) {
  const std::string pressed = flow_line("pressed", "default");
  const ClickCase cases[] = {
      {"bordered", {sound_line("click"), pressed}},
      {"bordered_buy", {sound_line("buy"), pressed}},
      {"bordered_silent", {pressed}},
      {"action", {sound_line("play"), pressed}},
      {"plain", {sound_line("click"), pressed}},
      {"plain_tab", {sound_line("tab_switch"), pressed}},
      // The options button reads its text only: the click sound stays.
      {"options", {sound_line("click"), pressed}},
  };
  for (const ClickCase& c : cases) {
    Session s;
    s.client().flow().add_state("Lobby");
    s.set("view_models.test_button_view.enabled", Value(true));
    s.set("view_models.test_button_view.sound", Value("play"));
    s.open("tests.shared.buttons." + c.variant, "Lobby");
    s.take_output();
    s.click("b");
    std::vector<std::string> got = sent(s);
    // Which of the two comes first is no part of the contract.
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = c.sent;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.variant;
  }
}

TEST(StandardButtons, StatesFollowPressAndEnabled) {
  struct Case {
    std::string variant;
    std::string when_disabled;
  };
  // The options button reads its text only, so nothing disables it.
  const Case cases[] = {{"bordered", "disabled"},
                        {"action", "disabled"},
                        {"plain", "disabled"},
                        {"options", "normal"}};
  for (const auto& [variant, when_disabled] : cases) {
    Session s;
    s.client().flow().add_state("Lobby");
    s.set("view_models.test_button_view.enabled", Value(true));
    s.open("tests.shared.buttons." + variant, "Lobby");
    EXPECT_EQ(states(s, "b"), R"(["normal"])") << variant;
    s.press("b");
    EXPECT_EQ(states(s, "b"), R"(["pressed"])") << variant;
    s.release("b");
    EXPECT_EQ(states(s, "b"), R"(["normal"])") << variant;
    // No frame is run between this write and the check, so the state has to follow the binding at
    // once.
    s.set("view_models.test_button_view.enabled", Value(false));
    EXPECT_EQ(states(s, "b"), R"([")" + when_disabled + R"("])") << variant;
    // The press and release above may have left output of their own, which must not count for the
    // click that follows.
    s.take_output();
    s.click("b");
    // The comparison works in both directions: a disabled button must send nothing, and the
    // options button, still "normal", must send something.
    EXPECT_EQ(sent(s).empty(), when_disabled == "disabled") << variant << ": a disabled click";
  }
}

// The state entries of a button's holder, by state name.
Record entries_of(const Node& button) {
  const Node holder = test::component(button, "StateHolder");
  return holder.positional().at(0).node().data();
}

// A state variable as the runtime reads it: the entry's own, else a fragment's.
Value variable(const Record& entries, std::string_view state, std::string_view name) {
  const Node entry = entries.get(state).node();
  Value found = entry.get(name);
  // Positional values that are not records are passed over. A fragment that holds the name
  // replaces what was found before it, so the last such fragment counts. If neither the entry nor
  // a fragment has the name, the result is absent.
  for (const Value& f : entry.positional())
    if (f.is_record() && present(f.record().get(name))) found = f.record().get(name);
  return found;
}

TEST(StandardButtons, IconColourFollowsTheTextColourUnlessTheExtrasSetIt) {
  const Color white(1, 1, 1, 1), dim(1, 1, 1, 0.6), faint(1, 1, 1, 0.3);
  struct Case {
    std::string name;
    Record props;
    Value normal, pressed, disabled;
  };
  // With no extras each state's icon takes that state's text colour. In the last case only the
  // normal extra is given, and its colour carries into pressed and disabled as well.
  const Case cases[] = {
      {"no extras",
       {},
       shared::S.BUTTON_NORMAL_TEXT_COLOR,
       shared::S.BUTTON_PRESSED_TEXT_COLOR,
       shared::S.BUTTON_DISABLED_TEXT_COLOR},
      {"all three",
       {{"ext_normal_props", Record{{"icon_color", white}}},
        {"ext_pressed_props", Record{{"icon_color", dim}}},
        {"ext_disabled_props", Record{{"icon_color", faint}}}},
       white,
       dim,
       faint},
      {"normal only", {{"ext_normal_props", Record{{"icon_color", dim}}}}, dim, dim, dim},
  };
  for (const Case& c : cases) {
    const Record entries = entries_of(std_bordered_button(c.props));
    EXPECT_EQ(variable(entries, "normal", "icon_color"), c.normal) << c.name;
    EXPECT_EQ(variable(entries, "pressed", "icon_color"), c.pressed) << c.name;
    EXPECT_EQ(variable(entries, "disabled", "icon_color"), c.disabled) << c.name;
    // Extras add to a state and do not replace it, so text_color has to survive beside an extra
    // that sets only icon_color.
    EXPECT_TRUE(present(variable(entries, "disabled", "text_color"))) << c.name;
  }
}

TEST(StandardButtons, ExtrasReachEveryStateAndKeepTheirOwnVariables) {
  const Record entries = entries_of(
      action_bordered_button({{"ext_normal_props", Record{{"badge_color", COLOR.RED}}},
                              {"ext_disabled_props", Record{{"badge_color", COLOR.GRAY}}}}));
  EXPECT_EQ(variable(entries, "normal", "badge_color"), Value(COLOR.RED));
  // Pressed has no extra of its own and takes RED from normal, while disabled overrides it with
  // GRAY.
  EXPECT_EQ(variable(entries, "pressed", "badge_color"), Value(COLOR.RED));
  EXPECT_EQ(variable(entries, "disabled", "badge_color"), Value(COLOR.GRAY));
}

TEST(StandardButtons, CaptionOnlyWhenGiven) {
  // The lambdas give the four builders one signature and leave the Site to its default.
  const std::function<Node(const Record&)> builders[] = {
      [](const Record& p) { return std_bordered_button(p); },
      [](const Record& p) { return action_bordered_button(p); },
      [](const Record& p) { return std_button(p); },
      [](const Record& p) { return std_options_button(p); },
  };
  for (const auto& b : builders) {
    EXPECT_FALSE(test::find_child(b({}), "label").has_value()) << dump(b({}));
    const Node with = b({{"text", bind("tr(\"ok\")")}});
    // The tree is not opened in a session, so the Text has to carry the binding itself and not a
    // translated string.
    EXPECT_EQ(test::component(test::child(with, "label"), "Text").get("text"), bind("tr(\"ok\")"));
  }
}

TEST(StdButton, FrameAndFillByBoxlessAndBorderless) {
  struct Case {
    std::string name;
    Record props;
    bool frame;
    Value normal_fill, pressed_fill;
  };
  const Color given = Color::rgba(0x11223344), pressed = Color::rgba(0x55667788);
  // Boxless drops the frame and makes both fills transparent unless fills are given; borderless
  // drops the frame and keeps the standard fills. A normal fill given alone serves for pressed
  // too, and boxless false equals leaving it out.
  const Case cases[] = {
      {"default",
       {},
       true,
       shared::S.BUTTON_NORMAL_FILL_COLOR,
       shared::S.BUTTON_PRESSED_FILL_COLOR},
      {"borderless",
       {{"borderless", true}},
       false,
       shared::S.BUTTON_NORMAL_FILL_COLOR,
       shared::S.BUTTON_PRESSED_FILL_COLOR},
      {"boxless", {{"boxless", true}}, false, COLOR.TRANSPARENT, COLOR.TRANSPARENT},
      {"boxless with fills",
       {{"boxless", true}, {"normal_fill_color", given}, {"pressed_fill_color", pressed}},
       false,
       given,
       pressed},
      {"normal fill only", {{"normal_fill_color", given}}, true, given, given},
      {"boxless false",
       {{"boxless", false}},
       true,
       shared::S.BUTTON_NORMAL_FILL_COLOR,
       shared::S.BUTTON_PRESSED_FILL_COLOR},
  };
  for (const Case& c : cases) {
    const Node b = std_button(c.props);
    EXPECT_EQ(test::find_child(b, "border").has_value(), c.frame) << c.name;
    const Record entries = entries_of(b);
    EXPECT_EQ(variable(entries, "normal", "fill_color"), c.normal_fill) << c.name;
    EXPECT_EQ(variable(entries, "pressed", "fill_color"), c.pressed_fill) << c.name;
  }
}

TEST(StandardButtons, EnabledMakesTheOnlyInputSwitch) {
  EXPECT_FALSE(test::find_component(std_bordered_button(), "InputSwitch").has_value());
  EXPECT_EQ(test::component(std_button({{"enabled", false}}), "InputSwitch").get("enabled"),
            Value(false));
  // The options button reads its text only.
  EXPECT_FALSE(
      test::find_component(std_options_button({{"enabled", false}}), "InputSwitch").has_value());
}

TEST(StandardButtons, RefuseExtrasThatAreNoRecords) {
  // Props are checked while the node is built, so the call itself throws: for a colour in place of
  // a record, a number as a sound and a string as a colour.
  EXPECT_THROW(std_bordered_button({{"ext_normal_props", COLOR.WHITE}}), std::invalid_argument);
  EXPECT_THROW(std_bordered_button({{"sound_event", 3}}), std::invalid_argument);
  EXPECT_THROW(std_button({{"normal_fill_color", "red"}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui

/*
 * Tests how the condition of a button chooses the state of a holder on the same control. The
 * condition comes from set_button_condition or from raised press and release triggers, and the
 * switch turns it into a state name that may be literal, bound or read from a state variable. A
 * holder whose state is bound is not driven, and an InputSwitch that is off makes the button show
 * its disabled state. The tests change a view model and then call rt.step(0), which lets bindings
 * take the new value without time passing.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/buttons.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

using states_test::view_model;

class ButtonStateSwitchRuntime : public states_test::StatesRuntime {};

// A holder with an entry for every state name the cases use.
Node all_states_holder() {
  // Each entry sets a variable to its own state's name, and the holder starts in "normal" with a
  // plain value, which leaves it open to being driven.
  Record list;
  for (const char* s : {"normal", "pressed", "disabled", "selected", "selected_pressed", "hover"})
    list.set(s, StateEntry({{"name", std::string_view(s)}}));
  return StateHolder({{"state", "normal"}, StateList(list)});
}

TEST_F(ButtonStateSwitchRuntime, NamesTheStateForEachCondition) {
  model("m").set("pressed_name", "selected_pressed");
  struct Case {
    const char* what;
    Record props;
    ButtonCondition condition;
    std::string want;
  };
  using C = ButtonCondition;
  // Hovered and PressedOutside fall back to whatever name the normal state has, while Pressed
  // keeps its own default. With normal_state "selected", hovering shows "selected" but pressing
  // still shows "pressed".
  const Case cases[] = {
      {"defaults: idle", {}, C::Normal, "normal"},
      {"defaults: pressed", {}, C::Pressed, "pressed"},
      {"defaults: pressed outside", {}, C::PressedOutside, "normal"},
      {"defaults: hovered", {}, C::Hovered, "normal"},
      {"only normal given: pressed outside",
       {{"normal_state", "selected"}},
       C::PressedOutside,
       "selected"},
      {"only normal given: hovered", {{"normal_state", "selected"}}, C::Hovered, "selected"},
      {"only normal given: pressed", {{"normal_state", "selected"}}, C::Pressed, "pressed"},
      {"a bound pressed name",
       {{"pressed_state", bind("m.pressed_name")}},
       C::Pressed,
       "selected_pressed"},
      {"a hovered name", {{"hovered_state", "hover"}}, C::Hovered, "hover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control& screen =
        open(control()({view_model("m", "m"), all_states_holder(), ButtonStateSwitch(c.props)}));
    EXPECT_TRUE(set_button_condition(rt, screen, c.condition));
    EXPECT_EQ(current_state(screen), c.want);
    // Closed so that the next case starts without this screen in the shared runtime.
    close(screen);
  }
  // Each name the cases lead to has an entry in the holder, so nothing may be reported.
  EXPECT_EQ(data.diagnostics().size(), 0u);
}

TEST_F(ButtonStateSwitchRuntime, PressAndReleaseTriggersDriveIt) {
  Control& screen = open(control()({all_states_holder(), ButtonStateSwitch()}));
  rt.raise(screen, Trigger.PRESS);
  EXPECT_EQ(current_state(screen), "pressed");
  // A click does not end the press; the look goes back only on release.
  rt.raise(screen, Trigger.CLICK);
  EXPECT_EQ(current_state(screen), "pressed");
  rt.raise(screen, Trigger.RELEASE);
  EXPECT_EQ(current_state(screen), "normal");
  Control& plain = open(control()({all_states_holder()}));
  // The result is false when the control has no switch to hand the condition to.
  EXPECT_FALSE(set_button_condition(rt, plain, ButtonCondition::Pressed));
}

TEST_F(ButtonStateSwitchRuntime, LeavesABoundHolderAlone) {
  model("hud").set("show_dev_buttons", true);
  // The second holder also has a "pressed" entry, whose icon would be "never". If the switch drove
  // the bound holder too, the icon check below would catch it.
  Control& screen = open(control()({
      view_model("hud", "hud"),
      all_states_holder(),
      StateHolder({{"state", bind("if hud.show_dev_buttons then \"dev\" else \"plain\"")},
                   StateList({{"dev", StateEntry({{"icon", "wrench"}})},
                              {"plain", StateEntry({{"icon", "gear"}})},
                              {"pressed", StateEntry({{"icon", "never"}})}})}),
      ButtonStateSwitch(),
  }));
  rt.raise(screen, Trigger.PRESS);
  // The names come in the order the holders are declared.
  EXPECT_EQ(state_names(screen), (std::vector<std::string>{"pressed", "dev"}));
  EXPECT_EQ(var(screen, "icon"), Value("wrench"));
}

TEST_F(ButtonStateSwitchRuntime, ShowsDisabledWhileAnInputSwitchIsOff) {
  model("m").set("enabled", true);
  // The same model value reaches two buttons in two ways: the first through its own enabled
  // property, the second through an InputSwitch on the control around it.
  Control& screen = open(control()({
      view_model("m", "m"),
      bordered_button({{"enabled", bind("m.enabled")},
                       {"normal_fill_color", Color(0, 0, 1, 1)},
                       {"disabled_fill_color", Color(0.5, 0.5, 0.5, 1)}})({{"name", "own"}}),
      control()({
          kind_root("InputSwitch")({{"enabled", bind("m.enabled")}}),
          control()({{"name", "inner"}, all_states_holder(), ButtonStateSwitch()}),
      }),
  }));
  // Only controls count as children, so the view model takes no index and the bordered button is
  // child 0.
  Control& own = *screen.children()[0];
  Control& inner = *screen.children()[1]->children()[0];
  EXPECT_EQ(current_state(own), "normal");
  EXPECT_EQ(current_state(inner), "normal");
  model("m").set("enabled", false);
  rt.step(0);
  EXPECT_EQ(current_state(own), "disabled");
  EXPECT_EQ(var(own, "fill_color"), Value(Color(0.5, 0.5, 0.5, 1)));
  EXPECT_EQ(current_state(inner), "disabled");
  // A press does not show through while disabled.
  rt.raise(inner, Trigger.PRESS);
  EXPECT_EQ(current_state(inner), "disabled");
  // Released before the switch comes on again, so the button returns to "normal". A press still
  // held would show as "pressed" then.
  rt.raise(inner, Trigger.RELEASE);
  model("m").set("enabled", true);
  rt.step(0);
  EXPECT_EQ(current_state(own), "normal");
  EXPECT_EQ(current_state(inner), "normal");
}

// A switch declared on or off up the chain is read once, and still holds the button.
TEST_F(ButtonStateSwitchRuntime, AnUnboundInputSwitchDecidesWhetherTheButtonIsDisabled) {
  // The value is a plain flag with no binding to follow, so the state must be right directly after
  // opening, with no step.
  for (bool on : {false, true}) {
    Control& screen = open(control()({
        kind_root("InputSwitch")({{"enabled", on}}),
        control()({{"name", "inner"}, all_states_holder(), ButtonStateSwitch()}),
    }));
    Control& inner = *screen.children()[0];
    EXPECT_EQ(current_state(inner), on ? "normal" : "disabled") << on;
    rt.raise(inner, Trigger.PRESS);
    EXPECT_EQ(current_state(inner), on ? "pressed" : "disabled") << on;
  }
}

TEST_F(ButtonStateSwitchRuntime, WithoutEnabledABorderedButtonNeverShowsDisabled) {
  Control& screen = open(bordered_button({})({{"name", "b"}}));
  // Without the enabled property no InputSwitch is made, so the button has none of its own to turn
  // it off.
  EXPECT_EQ(screen.find_component("InputSwitch"), nullptr);
  EXPECT_EQ(current_state(screen), "normal");
  rt.raise(screen, Trigger.PRESS);
  EXPECT_EQ(current_state(screen), "pressed");
}

TEST_F(ButtonStateSwitchRuntime, SwitchedOffItDrivesNothing) {
  model("m").set("on", false);
  Control& screen = open(control()(
      {view_model("m", "m"), all_states_holder(), ButtonStateSwitch({{"enabled", bind("m.on")}})}));
  // The press does not reach the holder, but the switch still remembers the condition.
  rt.raise(screen, Trigger.PRESS);
  EXPECT_EQ(current_state(screen), "normal");
  // Switched on, it shows the condition the button is in.
  model("m").set("on", true);
  // The step picks up the new flag, and the remembered press shows without a second trigger.
  rt.step(0);
  EXPECT_EQ(current_state(screen), "pressed");
}

TEST_F(ButtonStateSwitchRuntime, ABoundNameChangeShowsAtOnce) {
  model("m").set("selected", false);
  Control& screen = open(control()({
      view_model("m", "m"),
      all_states_holder(),
      ButtonStateSwitch(
          {{"normal_state", bind("if m.selected then \"selected\" else \"normal\"")}}),
  }));
  EXPECT_EQ(current_state(screen), "normal");
  model("m").set("selected", true);
  // No trigger is raised here: the condition stays normal and only the name that stands for it
  // changes.
  rt.step(0);
  EXPECT_EQ(current_state(screen), "selected");
}

// A look holder that the switch drives and a mode holder bound to data, on one control: each
// mode names the looks the switch shows for it through its own state variables.
TEST_F(ButtonStateSwitchRuntime, ASecondHolderNamesTheLooksItDrives) {
  // The mode picks the second holder's state, that state's variables give the switch its names,
  // and the switch sets the first holder, which gives the sprite. In mode "leave" while pressed,
  // pressed_look is "pressed_leave" and the sprite is "leave_dark".
  model("m").set("mode", "play");
  Control& screen = open(control()({
      view_model("m", "m"),
      StateHolder({{"state", "normal"},
                   StateList({{"normal", StateEntry({{"sprite", "play"}})},
                              {"normal_leave", StateEntry({{"sprite", "leave"}})},
                              {"pressed", StateEntry({{"sprite", "play_dark"}})},
                              {"pressed_leave", StateEntry({{"sprite", "leave_dark"}})},
                              {"disabled", StateEntry({{"sprite", "grey"}})}})}),
      StateHolder({{"state", bind("m.mode")},
                   StateList({{"play", StateEntry({{"normal_look", "normal"},
                                                   {"pressed_look", "pressed"}})},
                              {"leave", StateEntry({{"normal_look", "normal_leave"},
                                                    {"pressed_look", "pressed_leave"}})}})}),
      ButtonStateSwitch({{"normal_state", state_var("normal_look")},
                         {"pressed_state", state_var("pressed_look")}}),
  }));
  EXPECT_EQ(state_names(screen), (std::vector<std::string>{"normal", "play"}));
  rt.raise(screen, Trigger.PRESS);
  EXPECT_EQ(var(screen, "sprite"), Value("play_dark"));
  // A mode change while pressed shows the new mode's pressed look at once.
  model("m").set("mode", "leave");
  rt.step(0);
  // One step must carry the change through the whole chain. Were the switch to read its names only
  // on a trigger, the first holder would still be in "pressed".
  EXPECT_EQ(state_names(screen), (std::vector<std::string>{"pressed_leave", "leave"}));
  rt.raise(screen, Trigger.RELEASE);
  EXPECT_EQ(var(screen, "sprite"), Value("leave"));
  EXPECT_EQ(data.diagnostics().size(), 0u);
}

}  // namespace
}  // namespace ui

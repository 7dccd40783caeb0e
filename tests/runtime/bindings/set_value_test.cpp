/*
 * Checks what DBSetValue writes, when it fires and what it refuses. Each test opens a small
 * screen, raises a trigger on the control that carries the action, and then reads the data-context
 * value back or watches it. The refusal tests record the number of diagnostics first, expect
 * exactly one new message with a given text, and check that the target data kept its value.
 * Between them they cover targets in the same control, in an ancestor and across an instance
 * boundary.
 */
#include <gtest/gtest.h>

#include "runtime/values/enums.hpp"
#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

using SetValue = BindingsRuntime;

TEST_F(SetValue, WithoutATriggerTwoClicksToggle) {
  auto screen = open(control()({
      DBContext({{"popup_visible", false}}),
      control()({{"name", "button"},
                 DBSetValue({{"property_expression", expr("@popup_visible")},
                             {"value_expression", expr("popup_visible == false")}})}),
  }));
  Control& button = *screen->child("button");
  // The watch reports changes and not the initial false, so two clicks leave exactly true, then
  // false. The step after each click lets the first change be reported before the second is made.
  std::vector<Value> seen;
  rt.watch(*screen, bind("popup_visible"), [&](const Value& v) { seen.push_back(v); });
  rt.raise(button, Trigger.CLICK);
  rt.step(0);
  rt.raise(button, Trigger.CLICK);
  rt.step(0);
  EXPECT_EQ(seen, (std::vector<Value>{Value(true), Value(false)}));
}

TEST_F(SetValue, FiresOnlyOnItsOwnTrigger) {
  // An absent trigger behaves as CLICK: the first row writes and the second, raised with PRESS,
  // does not. Text triggers are matched in the same way as the enum ones.
  struct Case {
    Value declared;  // the set-value action's trigger
    Value fired;
    bool writes;
  } cases[] = {
      {Value(), Trigger.CLICK, true},
      {Value(), Trigger.PRESS, false},
      {Trigger.PRESS, Trigger.PRESS, true},
      {Trigger.PRESS, Trigger.CLICK, false},
      {Value("OnBackEvent"), Value("OnBackEvent"), true},
      {Value("OnBackEvent"), Trigger.CLICK, false},
  };
  for (const Case& c : cases) {
    auto screen =
        open(control()({DBContext({{"open", 0}}),
                        DBSetValue({{"trigger", c.declared},
                                    {"property_expression", expr("@open")},
                                    {"value_expression", expr("if open then 0 else 1")}})}));
    // `open` starts at 0, so the expression gives 1 if the action fires and 0 remains if it does
    // not. The value is read without a step, so the write must land during raise().
    rt.raise(*screen, c.fired);
    EXPECT_EQ(value(*screen, "open"), Value(c.writes ? 1 : 0))
        << dump_scalar(c.declared) << " fired by " << dump_scalar(c.fired);
  }
}

TEST_F(SetValue, CreationTriggerWritesWhenTheControlIsReady) {
  auto screen = open(
      control()({DBContext({{"seen", false}}), DBSetValue({{"trigger", Trigger.CREATION},
                                                           {"property_expression", expr("@seen")},
                                                           {"value_expression", expr("true")}})}));
  // Nothing is raised or stepped: opening the screen must by itself have run the action.
  EXPECT_EQ(value(*screen, "seen"), Value(true));
}

TEST_F(SetValue, WritesTheNearestDeclarationAndReplacesABindingForThatInstanceOnly) {
  data.view_model("tabs_view").set("start", 2);
  // One tree is opened twice to show that a write belongs to an instance, not to the tree. `open`
  // is declared at both levels, so the writer inside "tabs" has an inner and an outer candidate.
  const Node screen_tree = control()({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "tabs_view"}}),
      DBContext({{"selected_tab", bind("view.start")}, {"open", 0}}),
      control()({{"name", "tabs"},
                 DBContext({{"open", 5}}),
                 DBSetValue({{"property_expression", expr("@selected_tab")},
                             {"value_expression", expr("selected_tab + 1")}}),
                 DBSetValue({{"property_expression", expr("@open")},
                             {"value_expression", expr("open + 1")}})}),
  });
  auto first = open(screen_tree);
  auto second = open(screen_tree);
  // The single click runs both actions: selected_tab goes from the bound 2 to 3, and the inner
  // `open` from 5 to 6.
  rt.raise(*first->child("tabs"), Trigger.CLICK);
  rt.step(0);
  EXPECT_EQ(value(*first, "selected_tab"), Value(3));
  EXPECT_EQ(value(*first->child("tabs"), "open"), Value(6));
  EXPECT_EQ(value(*first, "open"), Value(0)) << "the outer `open` is hidden from the writer";
  // Changing the source tells the two instances apart: a value still bound would follow it to 9, a
  // written one stays at 3.
  data.view_model("tabs_view").set("start", 9);
  rt.step(0);
  EXPECT_EQ(value(*first, "selected_tab"), Value(3)) << "the write replaced the binding";
  EXPECT_EQ(value(*second, "selected_tab"), Value(9)) << "another instance keeps its binding";
  // Still the 9 set above: the write to `selected_tab` did not pass through the binding into the
  // view model.
  EXPECT_EQ(data.view_model("tabs_view").get("start"), Value(9));
}

TEST_F(SetValue, ABindingMayYieldTheWritableReference) {
  // `target` holds the reference `@chosen`, so binding to it yields something writable, and the
  // click stores 0 + 4 in `chosen`. A binding that yields a plain value is refused, as the last
  // test shows.
  auto screen = open(control()({DBContext({{"target", expr("@chosen")}, {"chosen", 0}}),
                                DBSetValue({{"property_expression", bind("target")},
                                            {"value_expression", expr("chosen + 4")}})}));
  rt.raise(*screen, Trigger.CLICK);
  EXPECT_EQ(value(*screen, "chosen"), Value(4));
}

TEST_F(SetValue, WritesTheOpenersValueAcrossAnExposedBoundary) {
  // expose_to_children lets the separately instantiated popup resolve `@show_hint`, which its own
  // tree does not declare.
  auto screen = open(control()({DBContext({{"show_hint", true}, {"expose_to_children", true}}),
                                control()({{"name", "holder"}})}));
  Control& holder = *screen->child("holder");
  // The popup is instantiated with `holder` as its parent and then adopted there, so its lookup
  // passes through `holder` to the screen.
  Control& popup = rt.adopt(
      holder, rt.instantiate(control()({DBSetValue({{"property_expression", expr("@show_hint")},
                                                    {"value_expression", expr("false")}})}),
                             "tests.popup", &holder, "TestState"));
  rt.raise(popup, Trigger.CLICK);
  EXPECT_EQ(value(*screen, "show_hint"), Value(false));
}

TEST_F(SetValue, RefusesEverythingButTheScreensDataContextValues) {
  // Each source starts out true while the actions would write false, so a write that got through
  // would show in the checks at the end.
  data.view_model("matchmaking_view").set("active", true);
  data.flow_data("GameOptionsModel").set("sound_on", true);
  data.world("BattleWorld").single("HudConfigSingleComponent").set("show_controls", true);
  struct Case {
    const char* target;
    const char* says;
  } cases[] = {
      {"@matchmaking", "live client data"},
      {"@options", "live client data"},
      {"@hud", "live client data"},
      {"@undeclared", "not declared"},
  };
  for (const Case& c : cases) {
    auto screen = open(control()({
        DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
        DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}),
        DBComponentGroup({{"name", "hud"},
                          {"component_type", "HudConfigSingleComponent"},
                          {"world_name", "BattleWorld"}}),
        DBSetValue({{"property_expression", expr(c.target)}, {"value_expression", expr("false")}}),
    }));
    // Counted anew for each case, after the screen is open, so messages from earlier cases or from
    // opening are left out.
    const std::size_t before = data.diagnostics().size();
    rt.raise(*screen, Trigger.CLICK);
    EXPECT_EQ(diagnostics_with(before, c.says), 1) << c.target << "\n" << diagnostics_text();
  }
  EXPECT_EQ(data.view_model("matchmaking_view").get("active"), Value(true));
  EXPECT_EQ(data.flow_data("GameOptionsModel").get("sound_on"), Value(true));
  EXPECT_EQ(data.world("BattleWorld").single("HudConfigSingleComponent").get("show_controls"),
            Value(true));
  // The recording client must have seen no write either, besides the local data being unchanged.
  EXPECT_TRUE(port.writes.empty());
}

TEST_F(SetValue, RefusesARepeatersItemAndATargetThatIsNoReference) {
  auto screen = open(
      control()({DBContext({{"rows", Value(list(Value("a")))}}),
                 DBForEach({{"expression", expr("rows")}, {"prototype_key", kItemWriterCell}})}));
  ASSERT_EQ(screen->children().size(), 1u);
  Control& cell = *screen->children()[0];
  std::size_t before = data.diagnostics().size();
  rt.raise(cell, Trigger.CLICK);
  EXPECT_EQ(diagnostics_with(before, "handed over by a repeater"), 1) << diagnostics_text();
  // The cell's action would have stored 1; the element handed over by the repeater is still "a".
  EXPECT_EQ(value(cell, "item"), Value("a"));

  // bind("x") evaluates to the number 1, not to a reference as expr("@x") would, so there is
  // nothing to write to.
  auto bad =
      open(control()({DBContext({{"x", 1}}), DBSetValue({{"property_expression", bind("x")},
                                                         {"value_expression", expr("2")}})}));
  before = data.diagnostics().size();
  rt.raise(*bad, Trigger.CLICK);
  EXPECT_EQ(diagnostics_with(before, "not a writable reference"), 1) << diagnostics_text();
  EXPECT_EQ(value(*bad, "x"), Value(1));
}

}  // namespace
}  // namespace ui::test

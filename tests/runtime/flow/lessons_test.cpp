/*
 * Clicks buttons that emit flow events and checks which tutorial lessons complete as a result. A
 * hook names a lesson, the event that completes it and a mode that picks the conditions to be met.
 * A click first records the flow event, then one line for each lesson it completes, and sent()
 * returns these records in order. Records pile up until clear_records, so a test that compares the
 * full list has to account for every click since then.
 */
#include "runtime/flow/lessons.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/buttons.hpp"
#include "client_ext/ui/stdlib/events.hpp"
#include "client_ext/ui/stdlib/flow.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LessonCompletion = FlowTest;

// The hook is listed inside a control and takes that control as its reach, so a sender listed
// beside it counts as inside.
Node hook(const Record& fields) {
  return kind_root("TutorialLesson")(fields);
}

Node sender(std::string_view name, std::string_view event) {
  return button()({{"name", name}, EmitFlowEvent({{"name", event}})});
}

// The conditions are plain Values, not bools, so that a row can leave one absent or give a number
// or a string.
struct ModeCase {
  const char* label;
  Value mode;
  Value enabled;
  Value popup_active;
  bool completes;
};

TEST_F(LessonCompletion, TheModeSaysWhichConditionsMustHold) {
  const EnumValue enabled = LessonCompletionMode.WHEN_ENABLED;
  const EnumValue active = LessonCompletionMode.WHEN_POPUP_ACTIVE;
  const EnumValue always = LessonCompletionMode.ALWAYS;
  // Without ALWAYS, every condition whose flag is set must hold, and an unflagged one is ignored:
  // "when enabled, enabled" completes with popup_active false. ALWAYS overrides the other flags.
  // An absent condition counts as not met, and an absent mode or one with no flags never
  // completes, even when both conditions are true.
  const ModeCase cases[] = {
      {"always, nothing holds", always, false, false, true},
      {"always with enabled, not enabled", always | enabled, false, false, true},
      {"when enabled, enabled", enabled, true, false, true},
      {"when enabled, not enabled", enabled, false, true, false},
      {"when active, active", active, false, true, true},
      {"when active, not active", active, true, false, false},
      {"both, both hold", enabled | active, true, true, true},
      {"both, only enabled", enabled | active, true, false, false},
      {"both, only active", enabled | active, false, true, false},
      {"both, enabled absent", enabled | active, {}, true, false},
      {"no mode", {}, true, true, false},
      {"no flags", EnumValue{&LessonCompletionMode.type, 0}, true, true, false},
      {"truthy values count", enabled | active, 1, "yes", true},
  };
  for (const ModeCase& c : cases) {
    // sent() is compared as a whole list, so the records of the previous row have to go first.
    client.clear_records();
    Control& screen = open_with({
        hook({{"lesson_name", "open_shop"},
              {"completion_event", "lobby.shop"},
              {"completion_mode", c.mode},
              {"enabled", c.enabled},
              {"popup_active", c.popup_active}}),
        sender("shop", "lobby.shop"),
    });
    client.raise(*screen.child("shop"), Trigger.CLICK);
    // The flow event is expected in every row; the mode decides only whether the lesson line
    // follows it.
    std::vector<std::string> want{"flow lobby.shop>default[Home]"};
    if (c.completes) want.push_back("lesson open_shop by lobby.shop");
    EXPECT_EQ(sent(), want) << c.label;
    client.close(screen);
  }
}

TEST_F(LessonCompletion, OnlyTheCompletionEventFromInsideTheHookCompletes) {
  const Record always{{"lesson_name", "open_shop"},
                      {"completion_event", "lobby.shop"},
                      {"completion_mode", LessonCompletionMode.ALWAYS}};
  // Each of the first three clicks fails for one reason: "friends" is within reach but sends
  // another event, "outside" sends the right event from beside the wrapper, and the hook around
  // "shop2" has no lesson name.
  Control& screen = open_with({
      control()({{"name", "wrapper"},
                 hook(always),
                 sender("shop", "lobby.shop"),
                 sender("friends", "lobby.friends")}),
      sender("outside", "lobby.shop"),
      control()({{"name", "nameless"},
                 hook({{"completion_event", "lobby.shop"},
                       {"completion_mode", LessonCompletionMode.ALWAYS}}),
                 sender("shop2", "lobby.shop")}),
  });
  client.raise(*screen.child("wrapper")->child("friends"), Trigger.CLICK);
  client.raise(*screen.child("outside"), Trigger.CLICK);
  client.raise(*screen.child("nameless")->child("shop2"), Trigger.CLICK);
  EXPECT_EQ(sent(), (std::vector<std::string>{"flow lobby.friends>default[Home]",
                                              "flow lobby.shop>default[Home]",
                                              "flow lobby.shop>default[Home]"}));
  client.clear_records();
  // This click on the same wrapper does complete the lesson, which shows that the silence before
  // was not caused by a hook that never works.
  client.raise(*screen.child("wrapper")->child("shop"), Trigger.CLICK);
  EXPECT_EQ(sent(), (std::vector<std::string>{"flow lobby.shop>default[Home]",
                                              "lesson open_shop by lobby.shop"}));
}

// The hook's values are read when the event is sent; a hook on a screen around the sender's
// screen counts; a lesson hooked twice around one sender completes once.
TEST_F(LessonCompletion, HooksAreReadWhenTheEventIsSentAcrossScreens) {
  vm().set("on", false);
  const Node lobby = control()({
      {"name", "lobby"},
      vm_in_scope(),
      hook({{"lesson_name", "open_mode"},
            {"completion_event", "select"},
            {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
            {"enabled", bind("vm.on")}}),
      flow_view_holder({{"name", "content"}}),
  });
  client.open(lobby, "tests.lessons.lobby", "Home");
  const Record twice{{"lesson_name", "pick"},
                     {"completion_event", "select"},
                     {"completion_mode", LessonCompletionMode.ALWAYS}};
  Control& page = client.inject(
      control()(
          {{"name", "page"}, hook(twice), control()({hook(twice), sender("pick", "select")})}),
      "tests.lessons.page", "content", "Modes");
  // The inner control is the page's first child although a hook is listed before it: hooks do not
  // take a place among the children.
  Control& pick = *page.children().front()->child("pick");
  client.raise(pick, Trigger.CLICK);
  // No step follows the change, so the next click has to read the new value by itself.
  vm().set("on", true);
  client.raise(pick, Trigger.CLICK);
  // The first click completes only "pick", as vm.on is still false. The second adds "open_mode",
  // and the lesson hooked nearer to the sender comes first.
  EXPECT_EQ(sent(), (std::vector<std::string>{"flow select>default[Modes]", "lesson pick by select",
                                              "flow select>default[Modes]", "lesson pick by select",
                                              "lesson open_mode by select"}));
}

// The mode here is the string "always", not the enum value. It is not converted: the flow event
// still goes out, no lesson completes, and one diagnostic names the expected type.
TEST_F(LessonCompletion, AModeOfTheWrongKindIsReportedAndNeverCompletes) {
  Control& screen = open_with({
      hook({{"lesson_name", "x"}, {"completion_event", "go"}, {"completion_mode", "always"}}),
      sender("go", "go"),
  });
  client.raise(*screen.child("go"), Trigger.CLICK);
  EXPECT_EQ(sent(), std::vector<std::string>{"flow go>default[Home]"});
  EXPECT_EQ(diagnostics_mentioning("LessonCompletionMode"), 1u);
}

}  // namespace
}  // namespace ui::testing

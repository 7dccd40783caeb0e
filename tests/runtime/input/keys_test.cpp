/*
 * Sends key presses to open screens and compares the names of the flow events that come back. The
 * tests cover a back handler that needs the focus, focus that returns when its holder hides, and a
 * shortcut that waits for the release. The helper hands out the whole event history, so a test
 * with several presses either compares the full list or skips the part from before.
 */
#include "runtime/flow/focus.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class InputKeys : public InputTest {
 protected:
  std::vector<std::string> events() {
    std::vector<std::string> out;
    for (const FlowEventRecord& e : client.flow_events()) out.push_back(e.name);
    return out;
  }
};

TEST_F(InputKeys, BackHandlerAnswersEscAndBackOnlyWithTheFocus) {
  client.data().view_model("v").set("shown", true);
  struct Case {
    const char* what;
    bool auto_focus;
    bool shown;
    EnumValue key;
    Strings sent;
  };
  const Case cases[] = {
      {"Esc with the focus", true, true, KeyCode.ESCAPE, {"back"}},
      {"device Back with the focus", true, true, KeyCode.BACK, {"back"}},
      {"without the focus", false, true, KeyCode.ESCAPE, {}},
      {"hidden, it gives the focus up", true, false, KeyCode.ESCAPE, {}},
      {"another key", true, true, KeyCode.TAB, {}},
  };
  for (const Case& c : cases) {
    // The hidden case leaves the model at false, so each case sets it to true first. That case
    // then opens with its control shown and is hidden only afterwards.
    client.data().view_model("v").set("shown", true);
    Control& screen = open({
        DBJavaScriptContext({{"name", "v"}, {"model_name", "v"}}),
        control()({{"name", "dialog"},
                   Visibility({{"visible", bind("v.shown")}}),
                   Focus({{"auto_focus", c.auto_focus}}),
                   kind_root("KeyboardInput")(),
                   EmitBackFlowEvent({{"name", "back"}})}),
    });
    client.data().view_model("v").set("shown", c.shown);
    settle();
    // Events pile up across the cases. By the third one the list already holds two "back" entries,
    // so only what lies past this index belongs to the coming press.
    const std::size_t before = client.flow_events().size();
    client.press_key(c.key);
    const Strings all = events();
    EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.sent)
        << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputKeys, FocusReturnsToThePreviousHolderWhenTheNewOneHides) {
  client.data().view_model("v").set("popup", true);
  open({
      DBJavaScriptContext({{"name", "v"}, {"model_name", "v"}}),
      control()({{"name", "screen_handler"},
                 Focus({{"auto_focus", true}}),
                 EmitBackFlowEvent({{"name", "screen_back"}})}),
      control()({{"name", "popup"},
                 Visibility({{"visible", bind("v.popup")}}),
                 Focus({{"auto_focus", true}}),
                 EmitBackFlowEvent({{"name", "popup_back"}})}),
  });
  client.press_key(KeyCode.ESCAPE);
  client.data().view_model("v").set("popup", false);
  settle();
  client.press_key(KeyCode.ESCAPE);
  // One event per press: while the popup was shown, its Esc did not reach the screen handler as
  // well.
  EXPECT_EQ(events(), (Strings{"popup_back", "screen_back"}));
}

TEST_F(InputKeys, ShortcutOnReleaseFiresOnlyWhenTheKeyComesUp) {
  open({control()({{"name", "c"},
                   Focus({{"auto_focus", true}}),
                   kind_root("KeyboardShortcut")({{"key", KeyCode.SPACE}, {"on_release", "Jump"}}),
                   EmitFlowEvent({{"trigger", "Jump"}, {"name", "jump"}})})});
  client.key(KeyCode.SPACE, true);
  settle();
  // The key is still down here, so the shortcut must have sent nothing yet.
  EXPECT_EQ(events(), Strings{});
  client.key(KeyCode.SPACE, false);
  settle();
  EXPECT_EQ(events(), Strings{"jump"});
}

}  // namespace
}  // namespace ui::input_test

// Input forwarders: what no control takes reaches the forwarder's world, once per phase, and
// what a control takes does not; a key's release follows its press.
#include <gtest/gtest.h>

#include "runtime/flow/keys.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

using Strings = std::vector<std::string>;
// Adds a reader for forwarded input to the input fixture. The client's list is read from `seen_`
// onwards and `seen_` then moves to its end, so each call returns just the new entries. If the
// list were emptied between two calls, the old index would lie past its end and new entries would
// be passed over.
class InputForwarding : public InputTest {
 protected:
  // What was forwarded since the last call.
  Strings forwarded() {
    Strings out;
    const auto& all = client.forwarded();
    for (std::size_t i = seen_; i < all.size(); ++i) out.push_back(testing::describe(all[i].input));
    seen_ = all.size();
    return out;
  }
  std::size_t seen_ = 0;
};

// A root that forwards to `world` (the default forwarder or not), with a button in its corner
// and a shortcut for Esc.
Record forwarding_root(bool is_default, const Value& visible = Value()) {
  // The root has pointer input and focus of its own, so touches and keys can reach it, and its
  // forwarder, without the default role; the tests that use this root pass false. An absent
  // `visible` adds no switch, which leaves the root shown.
  return {InputForwarder({{"world", "BattleWorld"}, {"default", is_default}}),
          kind_root("PointerInput")({}),
          Focus({{"auto_focus", true}}),
          kind_root("KeyboardShortcut")({{"key", KeyCode.ESCAPE}, {"on_press", "esc"}}),
          EmitSoundEvent({{"trigger", "esc"}, {"name", "esc"}}),
          present(visible) ? Visibility({{"visible", visible}}) : Value(),
          probe("corner", 0, 0, 50, 50)};
}

TEST_F(InputForwarding, AnUntakenTouchIsForwardedInEachPhaseAndATakenOneIsNot) {
  open(forwarding_root(false));
  // All three points lie outside the 50 x 50 corner button, so the root gets them. The move and
  // the lift differ from the press in position, which shows that each phase carries its own point.
  down(200, 100);
  move(210, 110);
  up(210, 110);
  EXPECT_EQ(forwarded(), (Strings{"BattleWorld pointer down vec2(200, 100)",
                                  "BattleWorld pointer move vec2(210, 110)",
                                  "BattleWorld pointer up vec2(210, 110)"}));
  // The same finger on the button instead: it makes the three button sounds, and none of its
  // phases reaches the world.
  tap(20, 20);
  EXPECT_EQ(forwarded(), Strings{});
  EXPECT_EQ(heard(), (Strings{"corner:press", "corner:release", "corner:click"}));
}

TEST_F(InputForwarding, KeysWithoutAShortcutAreForwardedAndOnesWithOneAreNot) {
  open(forwarding_root(false));
  // press_key sends a press and a release, as the SPACE lines below show. The shortcut names a
  // trigger for the press alone, yet the release of Esc is not forwarded either.
  client.press_key(KeyCode.ESCAPE);
  EXPECT_EQ(forwarded(), Strings{});
  EXPECT_EQ(heard(), Strings{"esc"});
  client.press_key(KeyCode.SPACE);
  EXPECT_EQ(forwarded(), (Strings{"BattleWorld key press SPACE", "BattleWorld key release SPACE"}));
}

TEST_F(InputForwarding, OnlyAShownDefaultForwarderTakesTouchesThatNothingTakes) {
  // Nothing here has pointer input but the corner button: a touch beside it reaches no control.
  DataTree& world = client.data().world("BattleWorld").single("ForwardingProbe");
  // Both flags live in world data that the layer's properties are bound to, so the cases can
  // change the forwarder's role and visibility on one open screen without building it again.
  world.set("default", true);
  world.set("shown", true);
  open({DBComponentGroup({{"name", "probe_data"},
                          {"world_name", "BattleWorld"},
                          {"component_type", "ForwardingProbe"}}),
        DBContext({{"expose_to_children", true}}),
        control()(
            {{"name", "world_layer"},
             Visibility({{"visible", bind("probe_data.shown")}}),
             InputForwarder({{"world", "BattleWorld"}, {"default", bind("probe_data.default")}})}),
        probe("corner", 0, 0, 50, 50)});
  struct Case {
    bool is_default, shown;
    Strings sent;
  };
  const std::vector<Case> cases = {
      {true,
       true,
       {"BattleWorld pointer down vec2(200, 100)", "BattleWorld pointer up vec2(200, 100)"}},
      {false, true, {}},
      {true, false, {}},
  };
  // Settling before the tap lets the bindings take the new flags; otherwise the touch could still
  // meet the previous case's forwarder.
  for (const Case& c : cases) {
    world.set("default", c.is_default);
    world.set("shown", c.shown);
    settle();
    tap(200, 100);
    EXPECT_EQ(forwarded(), c.sent) << "default " << c.is_default << " shown " << c.shown;
  }
  // A key with no receiver at all goes to the shown default forwarder too.
  world.set("default", true);
  world.set("shown", true);
  settle();
  client.press_key(KeyCode.SPACE);
  EXPECT_EQ(forwarded(), (Strings{"BattleWorld key press SPACE", "BattleWorld key release SPACE"}));
}

TEST_F(InputForwarding, AReleaseGoesToTheControlThatTookThePressEvenWhenHidden) {
  DataTree& world = client.data().world("BattleWorld").single("ForwardingProbe");
  world.set("shown", true);
  open({DBComponentGroup({{"name", "probe_data"},
                          {"world_name", "BattleWorld"},
                          {"component_type", "ForwardingProbe"}}),
        Visibility({{"visible", bind("probe_data.shown")}}), Focus({{"auto_focus", true}}),
        kind_root("KeyboardShortcut")(
            {{"key", KeyCode.TAB}, {"on_press", "shown"}, {"on_release", "closed"}}),
        EmitSoundEvent({{"trigger", "shown"}, {"name", "stats:shown"}}),
        EmitSoundEvent({{"trigger", "closed"}, {"name", "stats:closed"}})});
  // Sends the press alone, so the control can be hidden while the key is still down. The release
  // that follows must reach it all the same, or whatever the press had opened would never hear
  // "closed".
  client.key(KeyCode.TAB, true);
  world.set("shown", false);
  settle();
  client.key(KeyCode.TAB, false);
  // A second release, and a press while hidden, reach nothing.
  client.key(KeyCode.TAB, false);
  client.key(KeyCode.TAB, true);
  // One sound of each kind is the whole result: the first release ends the pairing, so the
  // repeated release finds no receiver, and the press after it is not taken by a hidden control.
  EXPECT_EQ(heard(), (Strings{"stats:shown", "stats:closed"}));
}

TEST_F(InputForwarding, AModalBlockerKeepsKeysFromTheDefaultForwarderBeneathIt) {
  DataTree& world = client.data().world("BattleWorld").single("ForwardingProbe");
  world.set("dialog", true);
  // The order of the children is the drawing order: the world layer, then the dialog, then the
  // layer over it. `over` has no value yet, so its binding keeps that last layer hidden at first.
  // The two forwarders name different worlds, so a forwarded line tells which of them took the
  // key.
  open({DBComponentGroup({{"name", "probe_data"},
                          {"world_name", "BattleWorld"},
                          {"component_type", "ForwardingProbe"}}),
        DBContext({{"expose_to_children", true}}),
        control()({{"name", "world_layer"},
                   InputForwarder({{"world", "BattleWorld"}, {"default", true}})}),
        control()({{"name", "dialog"},
                   kind_root("ModalInputBlocker")(),
                   Visibility({{"visible", bind("probe_data.dialog")}})}),
        control()({{"name", "over_dialog"},
                   Visibility({{"visible", bind("probe_data.over")}}),
                   InputForwarder({{"world", "Flow"}, {"default", true}})})});
  client.press_key(KeyCode.SPACE);
  EXPECT_EQ(forwarded(), Strings{});
  // A default forwarder drawn over the blocker still takes them.
  world.set("over", true);
  // The dialog is still up here. The key goes to "Flow" alone, so the forwarder beneath stays cut
  // off while the one above works.
  settle();
  client.press_key(KeyCode.SPACE);
  EXPECT_EQ(forwarded(), (Strings{"Flow key press SPACE", "Flow key release SPACE"}));
  world.set("over", false);
  world.set("dialog", false);
  settle();
  // With the dialog and the upper layer both hidden, the same key reaches the lowest forwarder,
  // which shows that a hidden blocker blocks nothing.
  client.press_key(KeyCode.SPACE);
  EXPECT_EQ(forwarded(), (Strings{"BattleWorld key press SPACE", "BattleWorld key release SPACE"}));
}

}  // namespace
}  // namespace ui::input_test

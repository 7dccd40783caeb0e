// A recycled event-repeater child replays its real state holder from the replay's previous state
// each time it takes a new event.
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/event_repeater.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/instance/recording_port.hpp"

namespace ui {
namespace {

Node replay_notice() {
  return control()({
      {"name", "notice"},
      StateHolder({{"state", "shown"},
                   {"previous_state", "hidden"},
                   StateList({{"hidden", StateEntry({{"alpha", 0}})},
                              {"shown", StateEntry({{"alpha", 1}})},
                              StateTransition({{"from", "hidden"},
                                               {"to", "shown"},
                                               {"animation", "/tests/notice_in.act"}})})}),
      StateReplay({{"previous", "hidden"}, {"state", "shown"}}),
  });
}
const PrototypeRegistration notice{"tests.states.replay_notice", &replay_notice};

TEST(StateReplay, ARecycledChildPlaysItsEntryAgainForEveryEvent) {
  ClientData data;
  testing::RecordingPort port;
  UiRuntime rt(data, port);
  auto root =
      rt.instantiate(control()({EventRepeater({{"event_type", "UIKillFeedEvent"},
                                               {"prototype_key", "tests.states.replay_notice"},
                                               {"max_children", 1},
                                               {"recycle_controls", true}})}),
                     "tests.states.replay_overlay", nullptr, "HUD");
  World& battle = data.world("BattleWorld");
  for (int i = 0; i < 2; ++i) {
    battle.post_event("UIKillFeedEvent", Value(Record{{"n", i}}));
    rt.step(0.1);  // the child takes the event; its entry starts playing
    EXPECT_EQ(dump_scalar(rt.eval(*root->children()[0], state_var("alpha"))), "0") << i;
    rt.step(1.0);  // past the transition's default length
  }
  ASSERT_EQ(root->children().size(), 1u);
  const InstanceId child = root->children()[0]->id();
  int plays = 0;
  for (const TransitionRecord& t : transition_log(rt)) {
    if (t.control != child) continue;
    EXPECT_EQ(t.from, "hidden");
    EXPECT_EQ(t.to, "shown");
    EXPECT_EQ(t.file, "/tests/notice_in.act");
    ++plays;
  }
  EXPECT_GE(plays, 2);  // on creation, and again when the recycled child took the second event
  EXPECT_EQ(dump_scalar(rt.eval(*root->children()[0], state_var("alpha"))), "1");
  rt.destroy(std::move(root));
}

}  // namespace
}  // namespace ui

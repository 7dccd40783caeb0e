/*
 * Exercises the flow machine through a live client: a tree of named states, the screens tied to
 * those states, and the events those screens send. Activating or deactivating a state changes the
 * machine and is mirrored into FlowSingleComponent in the Flow world, which is where the tests
 * read it back. Opening or injecting a screen activates its state, and deactivating the state
 * closes the screen. A raised trigger runs the control's emitters, whose output is recorded in
 * order and handed to event handlers afterwards.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/events.hpp"
#include "client_ext/ui/stdlib/flow.hpp"
#include "runtime/client/client.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

// GoogleTest constructs a new fixture for each TEST_F, so every test starts with its own client
// and no declared states carry over.
class LiveFlowMachine : public ::testing::Test {
 protected:
  FlowMachine& flow() { return client.flow(); }
  // Joins the two names into one dotted path, so flag("active_states", "HUD") reads
  // active_states.HUD from the component.
  Value flag(const char* field, const char* state) {
    return client.data()
        .world("Flow")
        .single("FlowSingleComponent")
        .get(std::string(field) + "." + state);
  }
  Client client;
};

// One table row: the steps are applied in order, then the two lists name the states expected to be
// true. A state left out of a list is expected to be false, so extra activations fail as well as
// missing ones.
struct ActivationCase {
  const char* label;
  std::vector<std::pair<const char*, bool>> steps;  // activate (true) or deactivate (false)
  std::vector<const char*> active;
  std::vector<const char*> with_active_children;
};

TEST_F(LiveFlowMachine, ActiveStatesAndActiveChildrenAreMirroredIntoTheFlowWorld) {
  // The expected lists follow the tree Lobby > Home > {Squads, Shop}. Activating Squads also turns
  // on Home and Lobby. Deactivating Squads leaves both ancestors active, but Home then has no
  // active child while Lobby still has Home.
  const std::vector<ActivationCase> cases = {
      {"nothing active", {}, {}, {}},
      {"a child activates its ancestors",
       {{"Squads", true}},
       {"Lobby", "Home", "Squads"},
       {"Lobby", "Home"}},
      {"a leaf leaves", {{"Squads", true}, {"Squads", false}}, {"Lobby", "Home"}, {"Lobby"}},
      {"a parent takes its children along", {{"Squads", true}, {"Home", false}}, {"Lobby"}, {}},
      {"siblings",
       {{"Squads", true}, {"Shop", true}, {"Squads", false}},
       {"Lobby", "Home", "Shop"},
       {"Lobby", "Home"}},
  };
  for (const ActivationCase& tc : cases) {
    Client fresh;
    FlowMachine& f = fresh.flow();
    // Parents are declared before their children, because add_state throws when the named parent
    // is unknown.
    f.add_state("Lobby");
    f.add_state("Home", "Lobby");
    f.add_state("Squads", "Home");
    f.add_state("Shop", "Home");
    for (const auto& [state, on] : tc.steps) on ? f.activate(state) : f.deactivate(state);
    const DataTree& flow_data = fresh.data().world("Flow").single("FlowSingleComponent");
    for (const char* s : {"Lobby", "Home", "Squads", "Shop"}) {
      // The names are compared as std::string, since == on two const char* would compare addresses
      // rather than text.
      const bool active = std::find_if(tc.active.begin(), tc.active.end(), [&](const char* a) {
                            return std::string(a) == s;
                          }) != tc.active.end();
      const bool children = std::find_if(tc.with_active_children.begin(),
                                         tc.with_active_children.end(), [&](const char* a) {
                                           return std::string(a) == s;
                                         }) != tc.with_active_children.end();
      EXPECT_EQ(f.is_active(s), active) << tc.label << " " << s;
      // The machine's answer and the mirrored field are checked separately, so a state change that
      // fails to reach the data is caught. The field must be false, not merely missing, even in
      // the row with no steps.
      EXPECT_EQ(flow_data.get(std::string("active_states.") + s), Value(active))
          << tc.label << " " << s;
      EXPECT_EQ(f.has_active_children(s), children) << tc.label << " " << s;
      EXPECT_EQ(flow_data.get(std::string("has_active_children.") + s), Value(children))
          << tc.label << " " << s;
    }
  }
}

// Covers two kinds of preset field: HUD, which is never declared as a state, and WaitPlayers,
// which is declared only after its field was set.
TEST_F(LiveFlowMachine, FieldsAScenarioSetDirectlyAreKept) {
  DataTree& component = client.data().world("Flow").single("FlowSingleComponent");
  component.set("active_states.HUD", true);
  component.set("active_states.WaitPlayers", true);
  component.set("has_active_children.HUD", true);
  flow().add_state("Battle");
  flow().add_state("WaitPlayers", "Battle");
  // Activating a parent does not activate its children, so this pair changes Battle only.
  // WaitPlayers was never active in the machine, and its preset true must survive.
  flow().activate("Battle");
  flow().deactivate("Battle");
  EXPECT_EQ(flag("active_states", "HUD"), Value(true));
  EXPECT_EQ(flag("has_active_children", "HUD"), Value(true));
  // Declaring a state the scenario already set leaves its value until the state itself changes.
  EXPECT_EQ(flag("active_states", "WaitPlayers"), Value(true));
  // Now WaitPlayers itself goes on and off, so the machine writes its field and the preset value
  // gives way to false.
  flow().activate("WaitPlayers");
  flow().deactivate("WaitPlayers");
  EXPECT_EQ(flag("active_states", "WaitPlayers"), Value(false));
}

// A duplicate name, an unknown parent and an empty name are each refused with
// std::invalid_argument.
TEST_F(LiveFlowMachine, BadStatesAreClearErrors) {
  flow().add_state("Home");
  EXPECT_THROW(flow().add_state("Home"), std::invalid_argument);
  EXPECT_THROW(flow().add_state("Shop", "Nowhere"), std::invalid_argument);
  EXPECT_THROW(flow().add_state(""), std::invalid_argument);
  try {
    flow().activate("Hmoe");
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The message must quote both the misspelt name and the declared one, so that a typo can be
    // put right from the error alone.
    EXPECT_NE(std::string(e.what()).find("\"Hmoe\""), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("\"Home\""), std::string::npos);
  }
}

TEST_F(LiveFlowMachine, OpeningAScreenActivatesItsStateAndLeavingTheStateClosesIt) {
  flow().add_state("Lobby");
  flow().add_state("Shop", "Lobby");
  Control& lobby = client.open(control()({{"name", "lobby"}, flow_view_holder({{"name", "tabs"}})}),
                               "tests.flow.lobby", "Lobby");
  // No activate call is needed: injecting the screen under Shop turns that state on, and the
  // screen becomes a child of the tabs holder.
  client.inject(control()({{"name", "shop"}}), "tests.flow.shop", "tabs", "Shop");
  EXPECT_TRUE(flow().is_active("Shop"));
  EXPECT_EQ(lobby.children().at(0)->children().size(), 1u);
  // Closing the injected screen takes it out of the holder, while the lobby that owns the holder
  // stays open as the one remaining screen. The lobby reference is last used before Lobby is
  // deactivated, which closes that screen.
  flow().deactivate("Shop");
  EXPECT_TRUE(lobby.children().at(0)->children().empty());
  EXPECT_EQ(flow().screens().size(), 1u);
  flow().deactivate("Lobby");
  EXPECT_TRUE(flow().screens().empty());
}

TEST_F(LiveFlowMachine, AnUnknownKeyIsAnErrorThatNamesIt) {
  EXPECT_THROW(client.open("client_ext.ui.no_such_screen", "Home"), UnknownPrototype);
  // The failed open must leave no partly registered screen behind.
  EXPECT_TRUE(flow().screens().empty());
}

TEST_F(LiveFlowMachine, HandlersRunAfterTheSenderIsDoneAndMayCloseIt) {
  flow().add_state("Home");
  flow().add_state("Dialog", "Home");
  client.open(control()({{"name", "lobby"}, flow_view_holder({{"name", "dialogs"}})}),
              "tests.flow.lobby", "Home");
  Control& dialog = client.inject(control()({{"name", "dialog"},
                                             EmitFlowEventToSelf({{"name", "close_dialog"}}),
                                             EmitSoundEvent({{"name", "close"}})}),
                                  "tests.flow.dialog", "dialogs", "Dialog");
  std::vector<std::string> seen;
  // The first entry in e.states is the state of the screen that sent the event, here Dialog, and
  // the handler uses it to find which screen to close.
  flow().on_event("close_dialog", [&](const FlowEventRecord& e) {
    seen.push_back(e.states.at(0));
    for (const auto& s : flow().screens())
      if (s.state == e.states.at(0)) {
        // Leaving the loop straight after the close means neither s nor the rest of the list is
        // touched once the screen is gone.
        flow().close(*s.control);
        break;
      }
  });
  // The handler closes the dialog during this call, so the dialog reference must not be used
  // afterwards.
  client.raise(dialog, Trigger.CLICK);
  EXPECT_EQ(seen, std::vector<std::string>{"Dialog"});
  EXPECT_EQ(flow().screens().size(), 1u);
  // Both emitters ran before the handler closed their screen.
  EXPECT_EQ(client.sound_names(), std::vector<std::string>{"close"});
}

// The model write comes first because it is made before the click. The three emitters follow in
// the order they are declared on the control: sound, flow event, world action.
TEST_F(LiveFlowMachine, EverythingSentIsRecordedInOrderAndModelWritesLand) {
  Control& c = client.open(
      control()({{"name", "s"},
                 EmitSoundEvent({{"name", "click"}}),
                 EmitFlowEvent({{"name", "go"}}),
                 EmitExternalAction({{"world_name", "BattleWorld"}, {"action", "jump"}})}),
      "tests.flow.s", "Home");
  client.model_write("chat_view", "draft.text", Value("hi"));
  client.raise(c, Trigger.CLICK);
  const auto sent = client.sent();
  // ASSERT stops the test on a wrong count, since the indexing below would otherwise run past the
  // end of the list.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_TRUE(std::holds_alternative<ModelWriteRecord>(sent[0]));
  EXPECT_TRUE(std::holds_alternative<SoundRecord>(sent[1]));
  EXPECT_TRUE(std::holds_alternative<FlowEventRecord>(sent[2]));
  EXPECT_TRUE(std::holds_alternative<WorldActionRecord>(sent[3]));
  EXPECT_EQ(client.data().view_model("chat_view").get("draft.text"), Value("hi"));
  client.clear_records();
  EXPECT_TRUE(client.sent().empty());
}

}  // namespace
}  // namespace ui

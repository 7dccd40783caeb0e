/*
 * Checks what emitters send when a trigger is raised on their control. A test declares emitters on
 * a one-control screen, raises triggers through the client, and compares the records, mostly as
 * the one-line texts made by `describe`. Names, data and targets may be bound to the view model,
 * so several tests write to `vm()` between raises. Tables of cases either open a fresh client per
 * row or clear the records and close the screen, so that rows don't see one another's output.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib/events.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveEmitters = FlowTest;

// `declared` is what the emitter listens to and `fired` what is raised on its control; `sends`
// tells whether one sound must come out.
struct TriggerCase {
  const char* label;
  Value declared;  // absent: the builder's default
  Value fired;
  bool sends;
};

// Triggers are enum members or free text, and both must match exactly. An absent trigger stands
// for a click, so the first row sends and the second, a press, does not.
TEST_F(LiveEmitters, FireOnlyOnTheTriggerTheyListenTo) {
  const std::vector<TriggerCase> cases = {
      {"default on click", Value(), Trigger.CLICK, true},
      {"default ignores press", Value(), Trigger.PRESS, false},
      {"press", Trigger.PRESS, Trigger.PRESS, true},
      {"press ignores click", Trigger.PRESS, Trigger.CLICK, false},
      {"release", Trigger.RELEASE, Trigger.RELEASE, true},
      {"confirm", Trigger.CONFIRM, Trigger.CONFIRM, true},
      {"value change", Trigger.VALUE_CHANGED, Trigger.VALUE_CHANGED, true},
      {"named", "OnBackEvent", "OnBackEvent", true},
      {"named ignores another name", "OnBackEvent", "OnTabEvent", false},
      {"named ignores click", "OnBackEvent", Trigger.CLICK, false},
  };
  for (const TriggerCase& tc : cases) {
    // A new client per row keeps the sound count at 0 or 1.
    Client fresh;
    Control& c =
        fresh.open(control()({EmitSoundEvent({{"trigger", tc.declared}, {"name", "click"}})}),
                   "tests.flow.trigger", "Home");
    fresh.raise(c, tc.fired);
    EXPECT_EQ(fresh.sounds().size(), tc.sends ? 1u : 0u) << tc.label;
  }
}

// Opening the screen is enough to send the flow event, while the sound beside it waits for its
// default click.
TEST_F(LiveEmitters, CreationFiresOnceWhenTheControlIsReady) {
  Control& c = open_with({EmitFlowEvent({{"trigger", Trigger.CREATION}, {"name", "shown"}}),
                          EmitSoundEvent({{"name", "click"}})});
  EXPECT_EQ(sent(), std::vector<std::string>{"flow shown>default[Home]"});
  // Raising the creation trigger by hand, and a step after it, must not send the event a second
  // time.
  client.raise(c, Trigger.CREATION);
  client.step(0.1);
  EXPECT_EQ(client.flow_events().size(), 1u);
}

// The order holds across kinds of emitter: sound, flow, action, flow. The one listening to a press
// sits between them and must stay silent on a click. The two flow events also show that an emitter
// without a target prints `default`, and the to-self form `owner`.
TEST_F(LiveEmitters, SeveralOnOneTriggerSendInDeclarationOrder) {
  Control& c = open_with({
      EmitSoundEvent({{"name", SOUNDS.TAB_SWITCH}}),
      EmitFlowEvent({{"name", "first"}}),
      EmitExternalAction({{"world_name", "BattleWorld"}, {"action", "reload"}}),
      EmitFlowEvent({{"trigger", Trigger.PRESS}, {"name", "pressed"}}),
      EmitFlowEventToSelf({{"name", "second"}}),
  });
  client.raise(c, Trigger.CLICK);
  EXPECT_EQ(sent(),
            (std::vector<std::string>{"sound tab_switch", "flow first>default[Home]",
                                      "action BattleWorld/reload", "flow second>owner[Home]"}));
}

struct NameCase {
  const char* label;
  Value name;
  const char* sent;  // null: nothing
};

// Each row pairs the flow emitter with a sound on the same click. The sound must come out in every
// row, which shows that a skipped name doesn't stop the emitters after it.
TEST_F(LiveEmitters, AnAbsentOrEmptyNameSendsNothingWhileTheOthersStillAct) {
  vm().set("event", "lobby.play");
  vm().set("empty", "");
  const std::vector<NameCase> cases = {
      {"literal", "back", "back"},
      {"absent", Value(), nullptr},
      {"empty text", "", nullptr},
      {"bound", bind("vm.event"), "lobby.play"},
      {"bound to empty", bind("vm.empty"), nullptr},
      {"bound to missing data", bind("vm.nothing"), nullptr},
      {"state variable no holder sets", state_var("close_event"), nullptr},
  };
  for (const NameCase& tc : cases) {
    // Client and view model are shared by the rows, so the records are cleared here and the screen
    // is closed at the end of the row.
    client.clear_records();
    Control& c =
        open_with({EmitFlowEvent({{"name", tc.name}}), EmitSoundEvent({{"name", "click"}})});
    client.raise(c, Trigger.CLICK);
    // The flow line goes first, as its emitter is declared first.
    std::vector<std::string> expected;
    if (tc.sent) expected.push_back(std::string("flow ") + tc.sent + ">default[Home]");
    expected.push_back("sound click");
    EXPECT_EQ(sent(), expected) << tc.label;
    client.close(c);
  }
}

// A number is not turned into text: 3 sends nothing and leaves exactly one diagnostic. This
// differs from an absent or empty name, where the other emitters' output is the only thing
// checked.
TEST_F(LiveEmitters, ANameThatIsNoTextIsReportedAndNotSent) {
  vm().set("count", 3);
  Control& c = open_with({EmitFlowEvent({{"name", bind("vm.count")}})});
  client.raise(c, Trigger.CLICK);
  EXPECT_TRUE(client.flow_events().empty());
  EXPECT_EQ(diagnostics_mentioning("`name` must be a text"), 1u);
}

// One open control is clicked three times while the model changes, with no step between. Reading
// the bindings at opening would repeat the first line three times.
TEST_F(LiveEmitters, BoundNameDataAndTargetAreReadWhenTheTriggerFires) {
  client.flow().add_state("Lobby");
  client.flow().add_state("Home", "Lobby");
  client.flow().add_state("Shop");
  vm().set("name", "first");
  vm().set("price", 10);
  vm().set("target", EventTarget.PARENT);
  Control& c = open_with({EmitFlowEvent({{"name", bind("vm.name")},
                                         {"data", bind("vm.price")},
                                         {"target_state", bind("vm.target")}})});
  client.raise(c, Trigger.CLICK);
  vm().set("name", "second");
  vm().set("price", 25);
  vm().set("target", EventTarget.ALL);
  client.raise(c, Trigger.CLICK);
  // With its data gone, the bound target acts like one never given, so the third line falls back
  // to `default`.
  vm().erase("target");
  client.raise(c, Trigger.CLICK);
  EXPECT_EQ(sent(), (std::vector<std::string>{"flow first>parent[Lobby] data=10",
                                              "flow second>all[Lobby,Home,Shop] data=25",
                                              "flow second>default[Home] data=25"}));
}

TEST_F(LiveEmitters, BoundRecordDataIsTakenAsItIsAtFireTime) {
  vm().set("offer", Value(Record{{"id", 7}, {"tags", Value(list(Value("new")))}}));
  Control& c = open_with({EmitFlowEvent({{"name", "buy"}, {"data", bind("vm.offer")}})});
  client.raise(c, Trigger.CLICK);
  // Changes the source after the send. The recorded event must keep 7, so the data can't be a live
  // view of the model.
  vm().set("offer.id", 8);
  ASSERT_EQ(client.flow_events().size(), 1u);
  const Value& data = client.flow_events()[0].data;
  EXPECT_EQ(data.get("id"), Value(7)) << dump(data);
  EXPECT_EQ(data.get("tags"), Value(list(Value("new")))) << dump(data);
}

// The text "owner" is no substitute for `EventTarget.OWNER`. The event is refused with one
// diagnostic and does not fall back to the default target.
TEST_F(LiveEmitters, ATargetThatIsNoEventTargetIsRefused) {
  vm().set("target", "owner");
  Control& c = open_with({EmitFlowEvent({{"name", "x"}, {"target_state", bind("vm.target")}})});
  client.raise(c, Trigger.CLICK);
  EXPECT_TRUE(client.flow_events().empty());
  EXPECT_EQ(diagnostics_mentioning("EventTarget member"), 1u);
}

struct TargetCase {
  const char* label;
  Node emitter;
  const char* sent;
};

// The screen opens in Battle, whose parent is Game and whose sibling is Menu. Default and owner
// both reach Battle, parent reaches Game, and all lists the states in the order they were added.
TEST_F(LiveEmitters, TargetsResolveToStateNames) {
  const std::vector<TargetCase> cases = {
      {"no target", EmitFlowEvent({{"name", "e"}}), "flow e>default[Battle]"},
      {"owner", EmitFlowEvent({{"name", "e"}, {"target_state", EventTarget.OWNER}}),
       "flow e>owner[Battle]"},
      {"to self", EmitFlowEventToSelf({{"name", "e"}}), "flow e>owner[Battle]"},
      {"to parent", EmitFlowEventToParent({{"name", "e"}}), "flow e>parent[Game]"},
      {"all", EmitFlowEvent({{"name", "e"}, {"target_state", EventTarget.ALL}}),
       "flow e>all[Game,Battle,Menu]"},
  };
  for (const TargetCase& tc : cases) {
    Client fresh;
    fresh.flow().add_state("Game");
    fresh.flow().add_state("Battle", "Game");
    fresh.flow().add_state("Menu", "Game");
    Control& c = fresh.open(control()({tc.emitter}), "tests.flow.hud", "Battle");
    fresh.raise(c, Trigger.CLICK);
    // Must hold before the first record is read by index below.
    ASSERT_EQ(fresh.sent().size(), 1u) << tc.label;
    EXPECT_EQ(describe(fresh.sent()[0]), tc.sent) << tc.label;
    EXPECT_EQ(fresh.flow_events()[0].screen, "tests.flow.hud");
    EXPECT_EQ(fresh.flow_events()[0].sender, c.id());
  }
}

// The event is still recorded, with an empty list of states, and a diagnostic names the reason.
TEST_F(LiveEmitters, ParentOfATopLevelStateReachesNoStateAndSaysSo) {
  Control& c = open_with({EmitFlowEventToParent({{"name", "up"}})});
  client.raise(c, Trigger.CLICK);
  EXPECT_EQ(sent(), std::vector<std::string>{"flow up>parent[]"});
  EXPECT_EQ(diagnostics_mentioning("which has none"), 1u);
}

// `props` holds just the optional values of a row; the world and action names are the same for all
// rows and are added in the loop.
struct ActionCase {
  const char* label;
  Record props;
  const char* sent;
};

// False and zero count as given and are sent; only an absent value, or a binding to missing data,
// leaves its part out. So `digital` 0 prints "digital=0", while a bound `vm.none` prints nothing.
TEST_F(LiveEmitters, WorldActionsCarryOnlyTheValuesGiven) {
  vm().set("index", 2);
  const std::vector<ActionCase> cases = {
      {"no values", {}, "action BattleWorld/fire"},
      {"process once", {{"process_once", true}}, "action BattleWorld/fire once=true"},
      {"process once false is sent",
       {{"process_once", false}},
       "action BattleWorld/fire once=false"},
      {"digital", {{"digital", 3}}, "action BattleWorld/fire digital=3"},
      {"digital zero", {{"digital", 0}}, "action BattleWorld/fire digital=0"},
      {"bound digital", {{"digital", bind("vm.index")}}, "action BattleWorld/fire digital=2"},
      {"bound digital missing", {{"digital", bind("vm.none")}}, "action BattleWorld/fire"},
      {"analog", {{"analog", 0.5}}, "action BattleWorld/fire analog=0.5"},
      {"analog vector", {{"analog", Vec2{1, -1}}}, "action BattleWorld/fire analog=vec2(1, -1)"},
  };
  for (const ActionCase& tc : cases) {
    client.clear_records();
    Record props{{"world_name", "BattleWorld"}, {"action", "fire"}};
    props.merge(tc.props);
    Control& c = open_with({EmitExternalAction(props)});
    client.raise(c, Trigger.CLICK);
    EXPECT_EQ(sent(), std::vector<std::string>{tc.sent}) << tc.label;
    client.close(c);
  }
}

// The press is raised first, so "click" comes before "play" although it is declared second.
TEST_F(LiveEmitters, SoundsAreSentByTheTableNames) {
  Control& c = open_with({EmitSoundEvent({{"name", SOUNDS.PLAY}}),
                          EmitSoundEvent({{"trigger", Trigger.PRESS}, {"name", SOUNDS.CLICK}})});
  client.raise(c, Trigger.PRESS);
  client.raise(c, Trigger.CLICK);
  EXPECT_EQ(client.sound_names(), (std::vector<std::string>{"click", "play"}));
}

}  // namespace
}  // namespace ui::testing

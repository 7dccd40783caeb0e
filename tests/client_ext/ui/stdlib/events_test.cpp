/*
 * Checks the builders that turn a record of props into emitter nodes: which trigger and target
 * they settle on, which optional props reach the node and which literals they refuse. Most tests
 * are tables that one loop runs through, some of them holding the builder itself as a
 * std::function. Where a prop is optional, the table writes an absent Value() for "not given", and
 * present() turns that into whether the key may exist in the node's data. EmitBackFlowEvent stands
 * apart because it returns a list of three nodes, with its emitter at index 2.
 */
#include "client_ext/ui/stdlib/events.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

using Builder = std::function<Node(const Record&)>;

// Pairs a builder with a record it accepts, so a table-driven test can add the prop under test
// without knowing which builder it is running.
struct NamedBuilder {
  const char* name;
  Builder build;
  Record required;  // props without which the builder refuses to build
};

// The lambdas give the builders one common signature that takes only the record. EmitBackFlowEvent
// can't join this table: it returns a List instead of a Node and fixes its own trigger, so the
// default checked with these builders doesn't apply to it.
std::vector<NamedBuilder> emitters() {
  return {
      {"EmitFlowEvent", [](const Record& r) { return EmitFlowEvent(r); }, {{"name", "back"}}},
      {"EmitFlowEventToSelf",
       [](const Record& r) { return EmitFlowEventToSelf(r); },
       {{"name", "back"}}},
      {"EmitFlowEventToParent",
       [](const Record& r) { return EmitFlowEventToParent(r); },
       {{"name", "back"}}},
      {"EmitExternalAction",
       [](const Record& r) { return EmitExternalAction(r); },
       {{"world_name", "BattleWorld"}, {"action", "reload"}}},
      {"EmitSoundEvent", [](const Record& r) { return EmitSoundEvent(r); }, {{"name", "click"}}},
  };
}

// Takes `base` by value, so merging leaves the caller's record as it was and the same base can
// serve every row. No call here has a key in both records, so the tests don't depend on which side
// would win.
Record with(Record base, const Record& extra) {
  base.merge(extra);
  return base;
}

// For the trigger, false means "not given": {"trigger", false} ends up as Trigger.CLICK. This
// differs from `data`, where false is a value like any other. A binding is kept as it is and
// doesn't fall back to the default.
TEST(FlowEmitters, TriggerDefaultsToClickOnlyWhenAbsentOrFalse) {
  const struct {
    const char* label;
    Value given;
    Value expected;
  } cases[] = {
      {"absent", Value(), Trigger.CLICK},
      {"false", Value(false), Trigger.CLICK},
      {"press", Trigger.PRESS, Trigger.PRESS},
      {"release", Trigger.RELEASE, Trigger.RELEASE},
      {"named trigger", Value("OnBackEvent"), Value("OnBackEvent")},
      {"bound", bind("item.trigger"), bind("item.trigger")},
  };
  // Five builders times six cases gives 30 nodes; the trace line names both the builder and the
  // case when one of them fails.
  for (const NamedBuilder& b : emitters()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(b.name) + " / " + c.label);
      const Node n = b.build(with(b.required, {{"trigger", c.given}}));
      EXPECT_EQ(n.get("trigger"), c.expected) << dump(n);
    }
  }
}

// The self, parent and back variants differ from EmitFlowEvent in their props, not in their kind,
// so code that looks for this one kind finds them all.
TEST(FlowEmitters, AllFlowEventEmittersShareOneKind) {
  const Node a = EmitFlowEvent({{"name", "x"}});
  EXPECT_TRUE(EmitFlowEventToSelf({{"name", "x"}}).is(a.kind()));
  EXPECT_TRUE(EmitFlowEventToParent({{"name", "x"}}).is(a.kind()));
  EXPECT_TRUE(EmitBackFlowEvent({{"name", "x"}}).positional()[2].node().is(a.kind()));
  EXPECT_EQ(a.kind().name, "EmitFlowEvent");
}

// EmitFlowEvent hands the caller's target on, while the ToSelf and ToParent builders overwrite it:
// EmitFlowEventToSelf given EventTarget.PARENT still yields EventTarget.OWNER.
TEST(FlowEmitters, TargetStateResolution) {
  const struct {
    const char* label;
    std::function<Node(const Record&)> build;
    Value given;
    Value expected;  // absent: no target, the flow machine's default routing
  } cases[] = {
      {"EmitFlowEvent without target", [](const Record& r) { return EmitFlowEvent(r); }, Value(),
       Value()},
      {"EmitFlowEvent to all", [](const Record& r) { return EmitFlowEvent(r); }, EventTarget.ALL,
       EventTarget.ALL},
      {"EmitFlowEvent bound target", [](const Record& r) { return EmitFlowEvent(r); },
       bind("item.target"), bind("item.target")},
      {"ToSelf ignores a given target", [](const Record& r) { return EmitFlowEventToSelf(r); },
       EventTarget.PARENT, EventTarget.OWNER},
      {"ToSelf without target", [](const Record& r) { return EmitFlowEventToSelf(r); }, Value(),
       EventTarget.OWNER},
      {"ToParent ignores a given target", [](const Record& r) { return EmitFlowEventToParent(r); },
       EventTarget.ALL, EventTarget.PARENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node n = c.build({{"name", "lobby.exit_game_dialog"}, {"target_state", c.given}});
    EXPECT_EQ(n.get("target_state"), c.expected) << dump(n);
    // With no target expected, the key itself has to be missing from the data, not merely read as
    // absent.
    EXPECT_EQ(n.data().has("target_state"), present(c.expected));
  }
}

// Presence decides here, not truth: false, 0 and empty text are all real payloads and have to
// arrive unchanged.
TEST(FlowEmitters, DataIsHandedOnOnlyWhenPresent) {
  Record payload{{"slot", 2}};
  const struct {
    const char* label;
    Value data;
  } cases[] = {
      {"absent", Value()},       {"false", Value(false)},       {"zero", Value(0)},
      {"empty text", Value("")}, {"bound", bind("item.index")}, {"record", Value(payload)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The absent case does pass a `data` key, but with an absent value, and that must count the
    // same as leaving the key out.
    const Node n = EmitFlowEvent({{"name", "select"}, {"data", c.data}});
    EXPECT_EQ(n.data().has("data"), present(c.data));
    EXPECT_EQ(n.get("data"), c.data);
  }
}

TEST(FlowEmitters, NamelessEmitterIsDeclaredAndSendsNothingLater) {
  // The runtime skips an emitter without a name; declaring one is no load error.
  const Node n = EmitFlowEvent({});
  EXPECT_FALSE(n.data().has("name"));
  // The default trigger is filled in even when the record is empty.
  EXPECT_EQ(n.get("trigger"), Value(Trigger.CLICK));
}

// The two shortcuts and the emitter are tied together only by the text "OnBackEvent": a shortcut
// names it in `on_press` and the emitter has it as its trigger. If one side is renamed without the
// other, the keys no longer reach the emitter.
TEST(BackHandler, EscThenBackShortcutThenEmitterToOwner) {
  const List l = EmitBackFlowEvent({{"name", "close_dialog"}});
  // A fatal check, because the lines below index entries 0 to 2 and would read past the end of a
  // shorter list.
  ASSERT_EQ(l.positional().size(), 3u) << dump(Value(l));
  ASSERT_TRUE(l.named().empty());
  const Value keys[] = {KeyCode.ESCAPE, KeyCode.BACK};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Node s = l.positional()[i].node();
    EXPECT_EQ(s.kind().name, "KeyboardShortcut");
    EXPECT_EQ(s.get("key"), keys[i]);
    EXPECT_EQ(s.get("on_press"), Value("OnBackEvent"));
    EXPECT_FALSE(s.data().has("on_release"));
  }
  const Node e = l.positional()[2].node();
  EXPECT_EQ(e.get("trigger"), Value("OnBackEvent"));
  EXPECT_EQ(e.get("name"), Value("close_dialog"));
  EXPECT_EQ(e.get("target_state"), Value(EventTarget.OWNER));
  EXPECT_FALSE(e.data().has("data"));
}

// Trigger and target belong to the builder. The caller's Trigger.PRESS and EventTarget.ALL are
// replaced by "OnBackEvent" and EventTarget.OWNER, whereas `data` goes through, binding included.
TEST(BackHandler, DataOnlyWhenGivenAndCallerCannotRedirectIt) {
  const List l = EmitBackFlowEvent({{"name", "tutorial.popup_canceled"},
                                    {"data", bind("tutorial.top_lesson")},
                                    {"trigger", Trigger.PRESS},
                                    {"target_state", EventTarget.ALL}});
  const Node e = l.positional()[2].node();
  EXPECT_EQ(e.get("data"), bind("tutorial.top_lesson"));
  EXPECT_EQ(e.get("trigger"), Value("OnBackEvent"));
  EXPECT_EQ(e.get("target_state"), Value(EventTarget.OWNER));

  // A false payload counts as given, in line with EmitFlowEvent.
  const Node with_false =
      EmitBackFlowEvent({{"name", "back"}, {"data", false}}).positional()[2].node();
  EXPECT_EQ(with_false.get("data"), Value(false));
}

// A separate emitter can react to the same back action by naming this trigger, even though it
// sends another event name, so the builder must use exactly this text.
TEST(BackHandler, AnotherEmitterOnTheSameTriggerMatchesIt) {
  const Node back = EmitBackFlowEvent({{"name", "close_dialog"}}).positional()[2].node();
  const Node other = EmitFlowEvent({{"trigger", "OnBackEvent"}, {"name", "dialog.closed"}});
  EXPECT_EQ(back.get("trigger"), other.get("trigger"));
}

// Each optional value stands alone: giving `analog` must not bring in `digital` or `process_once`,
// and 0 or false is still a given value.
TEST(ExternalAction, OptionalValuesOnlyWhenPresent) {
  const Record base{{"world_name", "BattleWorld"}, {"action", "select_weapon"}};
  const struct {
    const char* label;
    Record extra;
  } cases[] = {
      {"none", {}},
      {"digital zero", {{"digital", 0}}},
      {"process_once false", {{"process_once", false}}},
      {"analog only", {{"analog", 0.5}}},
      {"all bound",
       {{"digital", bind("item.index")}, {"analog", bind("stick")}, {"process_once", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const Node n = EmitExternalAction(with(base, c.extra));
    EXPECT_EQ(n.get("world_name"), Value("BattleWorld"));
    EXPECT_EQ(n.get("action"), Value("select_weapon"));
    // Comparing with `extra` for all three keys checks both directions: what was given arrives,
    // and what was not given stays out.
    for (const char* key : {"digital", "analog", "process_once"}) {
      EXPECT_EQ(n.data().has(key), c.extra.has(key)) << key;
      EXPECT_EQ(n.get(key), c.extra.get(key)) << key;
    }
  }
}

// The error must name the builder that the caller wrote, not the kind of node it makes. A bad
// trigger passed to EmitFlowEventToSelf is reported under that name, although the node's kind
// would be EmitFlowEvent.
TEST(EmitterErrors, BadLiteralPropsNameTheBuilderAndTheProp) {
  const struct {
    const char* label;
    std::function<Node()> build;
    const char* builder;
    const char* prop;
  } cases[] = {
      {"action without world",
       [] {
         return EmitExternalAction({{"action", "reload"}});
       },
       "EmitExternalAction", "world_name"},
      {"world without action",
       [] {
         return EmitExternalAction({{"world_name", "BattleWorld"}});
       },
       "EmitExternalAction", "action"},
      {"fractional digital",
       [] {
         return EmitExternalAction(
             {{"world_name", "BattleWorld"}, {"action", "reload"}, {"digital", 1.5}});
       },
       "EmitExternalAction", "digital"},
      {"numeric process_once",
       [] {
         return EmitExternalAction(
             {{"world_name", "BattleWorld"}, {"action", "reload"}, {"process_once", 1}});
       },
       "EmitExternalAction", "process_once"},
      {"numeric trigger",
       [] {
         return EmitSoundEvent({{"name", "click"}, {"trigger", 3}});
       },
       "EmitSoundEvent", "trigger"},
      {"empty named trigger",
       [] {
         return EmitFlowEventToSelf({{"name", "x"}, {"trigger", ""}});
       },
       "EmitFlowEventToSelf", "trigger"},
      {"trigger of another set",
       [] {
         // The value is an enum value, but from the wrong set, so checking only that it is some
         // enum value would let it through.
         return EmitFlowEvent({{"name", "x"}, {"trigger", EventTarget.OWNER}});
       },
       "EmitFlowEvent", "trigger"},
      {"target as text",
       [] {
         return EmitFlowEvent({{"name", "x"}, {"target_state", "owner"}});
       },
       "EmitFlowEvent", "target_state"},
      {"numeric name",
       [] {
         return EmitFlowEventToParent({{"name", 4}});
       },
       "EmitFlowEventToParent", "name"},
      {"numeric back name",
       [] {
         // The refusal is expected from the builder call itself, before positional() runs; picking
         // out one node only gives the lambda the Node return type the table needs.
         return EmitBackFlowEvent({{"name", 4}}).positional()[0].node();
       },
       "EmitBackFlowEvent", "name"},
  };
  for (const auto& c : cases) {
    // The backticks make the match exact: a bare `name` would also be found inside `world_name`.
    // The third text, this file's name, requires the message to say where the builder was called.
    const std::string prop = std::string("`") + c.prop + "`";
    EXPECT_TRUE(RefusedNaming(c.build, {c.builder, prop, "events_test.cpp"})) << c.label;
  }
}

TEST(EmitterTraces, NodesRecordTheBuildersCallerInDebugRuns) {
  // The builder call has to stay directly below this line, since the number computed here is
  // compared with the caller's line in the trace.
  const int line = __LINE__ + 1;
  const List l = EmitBackFlowEvent({{"name", "back"}});
  // All three nodes are checked, shortcuts included, so the builder must pass its caller's place
  // on to every node it makes and not just to the emitter.
  for (const Value& v : l.positional()) {
    const auto trace = v.node().trace();
    if (!is_debug()) {
      EXPECT_TRUE(trace.empty());
      continue;
    }
    // Entry 0 is the place inside the builder's own file and entry 1 its caller, so both must
    // exist before they are indexed.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_NE(std::string(trace[0].file).find("events.cpp"), std::string::npos);
    EXPECT_NE(std::string(trace[1].file).find("events_test.cpp"), std::string::npos);
    EXPECT_EQ(trace[1].line, static_cast<std::uint32_t>(line));
  }
}

}  // namespace
}  // namespace ui

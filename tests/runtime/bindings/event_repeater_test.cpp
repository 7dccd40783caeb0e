/*
 * Checks the component that turns world events into children: the fields in their scope, the limit
 * on their number, recycling, timed release and filtering. A test opens a screen, posts events and
 * steps the runtime, since the repeater acts on an event during a step. A test behavior attached
 * to the children's TestDrivenHolder component records each replay asked of it, so the tests can
 * tell a child that was made once from one that was used again.
 */
#include "client_ext/ui/stdlib/event_repeater.hpp"

#include <gtest/gtest.h>

#include "runtime/instance/state_driver.hpp"
#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

// A holder that keeps the replays asked of it.
struct DrivenHolder final : ComponentState, StateDriver {
  std::string name;
  // Replays in the order they were asked for, each as "from>to", for example "hidden>shown";
  // nothing is played.
  std::vector<std::string> replays;
  std::string_view holder_name() const override { return name; }
  bool declares_state(std::string_view s) const override { return s == "hidden" || s == "shown"; }
  void replay(UiRuntime&, Control&, std::string_view from, std::string_view to) override {
    replays.push_back(std::string(from) + ">" + std::string(to));
  }
};

struct DrivenHolderBehavior final : Behavior {
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    auto s = std::make_unique<DrivenHolder>();
    // A name that is missing or not text becomes empty, so attaching does not depend on it.
    const Value& n = c.component(i).field("name");
    s->name = n.is_text() ? n.text() : "";
    c.set_state(i, std::move(s));
  }
};

class EventRepeaterRuntime : public BindingsRuntime {
 protected:
  EventRepeaterRuntime() : battle(data.world("BattleWorld")) {
    // Registered in the constructor, before a test can open a screen, so that the holders find
    // their behavior when they are attached.
    rt.behaviors().add("TestDrivenHolder", std::make_unique<DrivenHolderBehavior>());
  }
  Screen overlay(const Record& extra) {
    // The extra props go over these defaults; ChildrenWithoutReleaseStay needs its own
    // prototype_key to win over kNotice.
    Record props{{"event_type", "UIKillFeedEvent"}, {"prototype_key", kNotice}};
    props.merge(extra);
    return open(control()({{"name", "kill_notifications"}, EventRepeater(props)}));
  }
  // The event is taken in the step that follows, and frame is the time that step adds; 0 delivers
  // the event without moving the clock.
  void post(double victim, double frame = 0.1) {
    battle.post_event("UIKillFeedEvent",
                      Value(Record{{"victim_type", victim}, {"alive_enemies", 3}}));
    rt.step(frame);
  }
  static std::vector<std::string> replays(const Control& child) {
    // The state of the child's second component is used unchecked, so call this only for children
    // whose prototype keeps a TestDrivenHolder there.
    return child.state_as<DrivenHolder>(1)->replays;
  }

  World& battle;
};

TEST_F(EventRepeaterRuntime, EachEventMakesAChildWithItsFieldsInScope) {
  struct Case {
    const char* name;
    Record extra;
    const char* expression;
    Value want;
  } cases[] = {
      {"every field", {}, "alive_enemies", Value(3)},
      {"mapped field",
       {{"field_map", Value(Record{{"victim", "victim_type"}})}},
       "victim",
       Value(2)},
      {"literal",
       {{"field_map", Value(Record{{"vital", false}})}},
       "vital == false && truthy(alive_enemies) == false",
       Value(true)},
  };
  // A map entry naming an event field copies it, so victim becomes 2, while the non-text false is
  // passed as it is. Once a map is given, unmapped fields such as alive_enemies are out of scope.
  for (const Case& c : cases) {
    auto s = overlay(c.extra);
    EXPECT_TRUE(s->children().empty()) << c.name;
    post(2);
    ASSERT_EQ(s->children().size(), 1u) << c.name;
    EXPECT_EQ(value(*s->children()[0], c.expression), c.want) << c.name;
    EXPECT_EQ(replays(*s->children()[0]), std::vector<std::string>{"hidden>shown"}) << c.name;
    s.reset();
  }
}

TEST_F(EventRepeaterRuntime, AtTheMaximumTheOldestChildTakesTheNewEvent) {
  struct Case {
    bool front;
    std::vector<Value> order;  // victim types of the children, first to last
  } cases[] = {{false, {Value(2), Value(3)}}, {true, {Value(3), Value(2)}}};
  for (const Case& c : cases) {
    auto s = overlay({{"max_children", 2}, {"insert_front", c.front}});
    post(1);
    post(2);
    const auto two = ids(*s);
    post(3);
    EXPECT_EQ(values(*s, "victim_type"), c.order) << "front " << c.front;
    // Taking a new event moves the child, so the ids are sorted and compared as sets: event 3 must
    // reuse the child that showed 1.
    auto now = ids(*s);
    std::sort(now.begin(), now.end());
    auto before = two;
    std::sort(before.begin(), before.end());
    EXPECT_EQ(now, before) << "no child is made at the maximum";
    s.reset();
  }
}

// Two repeaters feeding one column: children stand in the order their events came, whichever
// repeater made them, also when one repeater's oldest child takes a new event.
TEST_F(EventRepeaterRuntime, RepeatersSharingAControlInterleaveTheirChildrenByArrival) {
  // The first repeater maps n to victim_type, so one expression reads the children of both.
  auto s = open(control()(
      {{"name", "feed"},
       EventRepeater({{"event_type", "PingEvent"},
                      {"prototype_key", kNotice},
                      {"field_map", Value(Record{{"victim_type", "n"}})}}),
       EventRepeater(
           {{"event_type", "UIKillFeedEvent"}, {"prototype_key", kNotice}, {"max_children", 2}})}));
  auto ping = [&](double n) {
    battle.post_event("PingEvent", Value(Record{{"n", n}}));
    rt.step(0.1);
  };
  post(1);
  ping(10);
  post(2);
  EXPECT_EQ(values(*s, "victim_type"), (std::vector<Value>{Value(1), Value(10), Value(2)}));
  // The second repeater already holds 1 and 2, its maximum, so the child of 1 takes 3 and moves to
  // the end, past the other repeater's 10.
  post(3);
  EXPECT_EQ(values(*s, "victim_type"), (std::vector<Value>{Value(10), Value(2), Value(3)}));
  ping(11);
  EXPECT_EQ(values(*s, "victim_type"),
            (std::vector<Value>{Value(10), Value(2), Value(3), Value(11)}));
}

TEST_F(EventRepeaterRuntime, OneRecycledChildTakesEveryEventAndReplaysEachTime) {
  auto s =
      overlay({{"max_children", 1}, {"recycle_controls", true}, {"preload_controls_count", 1}});
  // Preloading makes one spare before any event; the first event must use it up instead of making
  // another child.
  EXPECT_EQ(spare_cells(*s), 1u);
  post(1);
  ASSERT_EQ(s->children().size(), 1u);
  const InstanceId child = s->children()[0]->id();
  EXPECT_EQ(spare_cells(*s), 0u);
  post(2);
  ASSERT_EQ(s->children().size(), 1u);
  EXPECT_EQ(s->children()[0]->id(), child);
  EXPECT_EQ(value(*s->children()[0], "victim_type"), Value(2));
  EXPECT_EQ(replays(*s->children()[0]), (std::vector<std::string>{"hidden>shown", "hidden>shown"}));
}

TEST_F(EventRepeaterRuntime, TimedReleaseCountsFromTheLatestEvent) {
  // The child goes 4 seconds after its latest event: taken again at 3, it is still there at 6.9
  // and gone at 7.0. Counted from the first event, it would have left at 4.
  for (bool recycle : {false, true}) {
    auto s = overlay({{"max_children", 1}, {"recycle_controls", recycle}});
    post(1, 0);  // taken at t0
    const double t0 = rt.time();
    rt.step(3.0);
    post(2, 0);                                 // taken again at t0 + 3
    for (int k = 0; k < 39; ++k) rt.step(0.1);  // t0 + 6.9
    EXPECT_EQ(s->children().size(), 1u) << "recycle " << recycle << " at " << rt.time() - t0;
    rt.step(0.1);  // t0 + 7.0
    EXPECT_TRUE(s->children().empty()) << "recycle " << recycle;
    // A released child is kept as a spare only when controls are recycled.
    EXPECT_EQ(spare_cells(*s), recycle ? 1u : 0u);
    s.reset();
  }
}

TEST_F(EventRepeaterRuntime, ChildrenWithoutReleaseStay) {
  auto s = overlay({{"prototype_key", kMarker}});
  post(1);
  post(2);
  rt.step(100);
  EXPECT_EQ(values(*s, "victim_type"), (std::vector<Value>{Value(1), Value(2)}));
}

TEST_F(EventRepeaterRuntime, FilteredEventsAndTheEmptyPrototypeMakeNoChild) {
  data.view_model("pings_view").set("player_id", 2);
  data.view_model("pings_view").set("module", kMarker);
  auto s = open(control()({
      DBJavaScriptContext({{"name", "item"}, {"model_name", "pings_view"}}),
      EventRepeater({{"event_type", "UIKillFeedEvent"},
                     {"prototype_key", bind("item.module")},
                     {"filter", expr("victim_type == item.player_id")}}),
  }));
  // The filter sees both the event's fields and the surrounding contexts: 1 does not equal
  // player_id 2, so only the next event makes a child.
  post(1);
  EXPECT_TRUE(s->children().empty());
  post(2);
  EXPECT_EQ(s->children().size(), 1u);
  // An empty key makes no child for later events, but the child already shown stays.
  data.view_model("pings_view").set("module", "");
  post(2);
  EXPECT_EQ(s->children().size(), 1u);
}

TEST_F(EventRepeaterRuntime, EventsBeforeTheRepeaterExistedAreNotShown) {
  // Posted while no repeater exists; the step after opening must not bring it up.
  battle.post_event("UIKillFeedEvent", Value(Record{{"victim_type", 1}}));
  auto s = overlay({});
  rt.step(0.1);
  EXPECT_TRUE(s->children().empty());
}

}  // namespace
}  // namespace ui::test

/*
 * Builds nodes with the EventRepeater, TimedRelease and StateReplay builders and checks two
 * promises: an optional prop turns up in the node only if the caller gave it, and an unusable
 * literal is refused with an error that names both the builder and the prop. The repeater tests
 * start from one minimal record that builds, so each refusal case differs from it in a single
 * prop.
 */
#include "client_ext/ui/stdlib/event_repeater.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

Record repeater_base() {
  return {{"event_type", "ScoreNotificationEvent"},
          {"prototype_key", "client_ext.ui.battle.kills_score.kills_score"}};
}

TEST(EventRepeater, PropsAreHandedOnOnlyWhenPresent) {
  const Node bare = EventRepeater(repeater_base());
  EXPECT_EQ(bare.kind().name, "EventRepeater");
  for (const char* key : {"world", "field_map", "filter", "max_children", "insert_front",
                          "recycle_controls", "preload_controls_count"})
    EXPECT_TRUE(bare.get(key).is_absent()) << key;
  Record props = repeater_base();
  props.set("insert_front", false);
  props.set("preload_controls_count", 0);
  // False and 0 are the values a plain truth test would drop, so they show that the builder asks
  // whether a prop is present, not whether it holds.
  const Node given = EventRepeater(props);
  EXPECT_EQ(given.get("insert_front"), Value(false));
  EXPECT_EQ(given.get("preload_controls_count"), Value(0));
}

TEST(EventRepeater, RefusesWhatCouldNotMeanAnything) {
  struct Case {
    const char* prop;
    Value value;
    const char* says;
  } cases[] = {
      {"event_type", Value(), "`event_type`"},
      {"prototype_key", Value(""), "`prototype_key`"},
      {"world", Value("Lobby"), "BattleWorld"},
      {"max_children", Value(0), "at least 1"},
      {"preload_controls_count", Value(1.5), "whole number"},
      {"field_map", Value(Record{{"score", bind("x")}}), "`field_map`"},
      {"field_map", Value(list(Value("score"))), "`field_map`"},
      {"filter", Value("pinger_id == 1"), "`filter`"},
      {"insert_front", Value(1), "`insert_front`"},
  };
  for (const Case& c : cases) {
    Record props = repeater_base();
    Record changed;
    // The valid value of the prop under test is left out of the copy, so the case's value is the
    // only one the builder can find under that key.
    for (const auto& [k, v] : props.named())
      if (k != c.prop) changed.set(k, v);
    changed.set(c.prop, c.value);
    EXPECT_TRUE(
        test::RefusedNaming([&] { return EventRepeater(changed); }, {"EventRepeater", c.says}))
        << c.prop;
  }
}

// The prop has no default: an empty record is refused just like -1, and both errors must name
// `seconds`.
TEST(TimedRelease, TakesSecondsNotNegative) {
  EXPECT_EQ(TimedRelease({{"seconds", 4.0}}).get("seconds"), Value(4.0));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return TimedRelease({{"seconds", -1}});
      },
      {"TimedRelease", "`seconds`"}));
  EXPECT_TRUE(test::RefusedNaming([] { return TimedRelease({}); }, {"TimedRelease", "`seconds`"}));
}

// A missing `previous` is an error, while a missing `holder` is left absent in the node and no
// default is put in its place.
TEST(StateReplay, NeedsBothStatesAndNamesTheHolderOnlyWhenGiven) {
  const Node r = StateReplay({{"previous", "on_screen"}, {"state", "off_screen"}});
  EXPECT_TRUE(r.get("holder").is_absent());
  EXPECT_EQ(StateReplay({{"holder", "recycle"}, {"previous", "a"}, {"state", "b"}}).get("holder"),
            Value("recycle"));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return StateReplay({{"state", "b"}});
      },
      {"StateReplay", "`previous`"}));
}

}  // namespace
}  // namespace ui

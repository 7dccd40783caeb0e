#include "client_ext/ui/stdlib/states.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

const Node& some_entry() {
  static const Node n = StateEntry({{"color", Color(1, 1, 1, 1)}});
  return n;
}

TEST(StateParts, KindsAreTheStateHolderPartsTheRuntimeReads) {
  EXPECT_EQ(StateList().kind().category, NodeCategory::StateList);
  EXPECT_EQ(StateEntry().kind().category, NodeCategory::StateEntry);
  EXPECT_EQ(StateTransition().kind().category, NodeCategory::StateTransition);
  EXPECT_EQ(StateHolder().kind().name, "StateHolder");
  EXPECT_EQ(StateHolder().kind().category, NodeCategory::Component);
}

TEST(StateParts, MisplacedEntriesAreRefusedNamingBuilderAndPlace) {
  const struct {
    const char* label;
    std::function<Node()> build;
    const char* message_part;
  } cases[] = {
      {"list entry that is a number",
       [] {
         return StateList({{"normal", 1}});
       },
       "StateList: the entry under \"normal\""},
      {"list entry that is a transition",
       [] {
         return StateList({{"normal", StateTransition()}});
       },
       "\"normal\""},
      {"entry among the transitions", [] { return StateList({some_entry()}); },
       "StateList: a positional entry"},
      {"holder given an entry instead of a list", [] { return StateHolder({some_entry()}); },
       "StateHolder: a positional entry"},
      {"holder state that is a number",
       [] {
         return StateHolder({{"state", 3}});
       },
       "StateHolder: `state`"},
      {"previous state that is a flag",
       [] {
         return StateHolder({{"previous_state", true}});
       },
       "`previous_state`"},
      {"entry fragment that is a number", [] { return StateEntry({Value(2)}); },
       "StateEntry: a positional entry"},
      {"transition from a number",
       [] {
         return StateTransition({{"from", 1}});
       },
       "StateTransition: `from`"},
  };
  for (const auto& c : cases) EXPECT_TRUE(RefusedNaming(c.build, {c.message_part})) << c.label;
}

TEST(StateParts, HolderStateFieldsAreHandedOnOnlyWhenPresent) {
  const Node driven = StateHolder({StateList({{"normal", some_entry()}})});
  EXPECT_TRUE(driven.get("state").is_absent());
  EXPECT_TRUE(driven.get("previous_state").is_absent());

  const Node bound =
      StateHolder({{"state", bind("view.state")}, {"previous_state", "initial"}, StateList()});
  EXPECT_EQ(bound.get("state"), bind("view.state"));
  EXPECT_EQ(bound.get("previous_state"), Value("initial"));
  ASSERT_EQ(bound.positional().size(), 1u);
  EXPECT_TRUE(bound.positional()[0].node().is(StateList().kind()));
}

TEST(StateParts, EntryKeepsFalseVariablesAndCallerFragments) {
  const Record extras{{"icon_color", Color(1, 1, 1, 0.6)}};
  const Node e = StateEntry({{"visible", false}, Value(extras), Value()});
  EXPECT_EQ(e.get("visible"), Value(false));
  ASSERT_EQ(e.positional().size(), 1u);  // the absent fragment added nothing
  EXPECT_EQ(e.positional()[0].record().get("icon_color"), Value(Color(1, 1, 1, 0.6)));
}

TEST(StateParts, TransitionEndsLeftOutMatchAnyState) {
  const Node any_change = StateTransition({{"animation", "/a.act"}});
  EXPECT_TRUE(any_change.get("from").is_absent());
  EXPECT_TRUE(any_change.get("to").is_absent());
  const Node into = StateTransition({{"to", "animate"}, {"speed", 1.5}});
  EXPECT_TRUE(into.get("from").is_absent());
  EXPECT_EQ(into.get("to"), Value("animate"));
  EXPECT_EQ(into.get("speed"), Value(1.5));
  EXPECT_TRUE(into.get("animation").is_absent());
}

}  // namespace
}  // namespace ui

/*
 * Opens small screens through the fixture's client and looks up their controls by tag or by path.
 * Screens are built from nested `control()` nodes, and the tests compare the addresses or names of
 * the controls found with those reached through `child`. Tags may be bound to the view model, so a
 * lookup depends on the data at that moment as well as on the tree.
 */
#include "client_ext/ui/stdlib/autotest.hpp"

#include <gtest/gtest.h>

#include "runtime/flow/autotest.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::testing {
namespace {

using LiveAutotest = FlowTest;

// The format fills in `vm.mode`, so "squad" gives the tag "squad_play_button".
TEST_F(LiveAutotest, BoundTagsAreEvaluatedWhenLookedFor) {
  vm().set("mode", "squad");
  Control& root = client.open(
      control()({{"name", "lobby"},
                 vm_in_scope(),
                 AutotestTag("lobby"),
                 control()({{"name", "play"},
                            AutotestTag(bind(R"(format("{}_play_button", [vm.mode]))"))}),
                 control()({{"name", "untagged"}})}),
      "tests.flow.lobby", "Home");
  Control& play = *root.child("play");

  EXPECT_EQ(client.find_by_tag("lobby"), &root);
  EXPECT_EQ(client.find_by_tag("squad_play_button"), &play);
  EXPECT_EQ(tags_of(client.runtime(), play), std::vector<std::string>{"squad_play_button"});

  // No `step` comes between the write and the lookups: the old tag must be gone and the new one
  // found at once.
  vm().set("mode", "solo");
  EXPECT_EQ(client.find_by_tag("squad_play_button"), nullptr);
  EXPECT_EQ(client.find_by_tag("solo_play_button"), &play);
}

// A path may start below the root, as "body/close" does, but must match whole names: "ody/close"
// is the end of a real path as text and still finds nothing. Empty text finds nothing either.
TEST_F(LiveAutotest, FindTriesTheTagThenTheNamePath) {
  Control& root = client.open(
      control()(
          {{"name", "dialog"},
           control()({{"name", "body"}, control()({{"name", "close"}, AutotestTag("body")})})}),
      "tests.flow.dialog", "Home");
  Control& close = *root.child("body")->child("close");
  const std::vector<std::pair<const char*, Control*>> cases = {
      {"body", &close},  // the tag wins over the control named "body"
      {"dialog/body/close", &close},
      {"body/close", &close},
      {"/dialog", &root},
      {"ody/close", nullptr},
      {"missing", nullptr},
      {"", nullptr},
  };
  for (const auto& [what, expected] : cases) EXPECT_EQ(client.find(what), expected) << what;
}

TEST_F(LiveAutotest, EveryTaggedControlIsFoundInTreeOrder) {
  Control& root = client.open(control()({{"name", "list"},
                                         control()({{"name", "a"}, AutotestTag("cell")}),
                                         control()({{"name", "b"}, AutotestTag("cell")})}),
                              "tests.flow.list", "Home");
  const auto found = find_all_by_tag(client.runtime(), root, "cell");
  // Asserted, not expected, because the indexing below needs two entries.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->name(), "a");
  EXPECT_EQ(found[1]->name(), "b");
}

}  // namespace
}  // namespace ui::testing

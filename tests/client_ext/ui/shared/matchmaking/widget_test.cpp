/*
 * Opens the matchmaking widget with four different sets of props and checks its caption, time,
 * animation state and leave button against the model. The variants are registered as prototypes
 * during static initialization, so the fixture can open them by key once tests run. The last test
 * needs no session and inspects the widget's node tree directly.
 */
#include "client_ext/ui/shared/matchmaking/widget.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using shared::matchmaking::widget;
using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::states;

// Exposes the matchmaking_view model under the name `matchmaking`, which is what
// bind("matchmaking") in the variants below refers to.
Node in_lobby(const Node& w) {
  return control()({
      {"name", "home"},
      DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
      w,
  });
}

// The key names both the variable and the prototype: `leaving` gives leaving_reg and
// "tests.shared.mm_widget.leaving". The props come in through __VA_ARGS__ because the preprocessor
// splits arguments at commas even inside braces. The unary plus turns the lambda into a plain
// function pointer.
#define WIDGET(key, ...)                                                          \
  const PrototypeRegistration key##_reg {                                         \
    "tests.shared.mm_widget." #key, +[] { return in_lobby(widget(__VA_ARGS__)); } \
  }

WIDGET(leaving, {{"matchmaking", bind("matchmaking")}, {"can_leave", true}});
WIDGET(staying, {{"matchmaking", bind("matchmaking")}});
WIDGET(unbound, {{"can_leave", true}});
// `can_leave` false is present: the button is there.
WIDGET(own_event, {{"matchmaking", bind("matchmaking")},
                   {"can_leave", false},
                   {"leave_event", "squad.leave"}});

#undef WIDGET

class MatchmakingWidget : public ::testing::Test {
 protected:
  // `variant` must be a key registered with WIDGET. Model fields left out of `view` stay unset,
  // and the "tr:" prefix lets a test tell a translated caption from a bare key.
  void open(const std::string& variant, const Record& view) {
    s.client().flow().add_state("Lobby");
    for (const std::string key : {"search_players", "prepare_battle"})
      s.set("translations." + key, Value("tr:" + key));
    for (const auto& [field, value] : view.named())
      s.set("view_models.matchmaking_view." + field, value);
    s.open("tests.shared.mm_widget." + variant, "Lobby");
    s.take_output();
  }
  Session s;
};

TEST_F(MatchmakingWidget, ShowsTheSearchFromTheModel) {
  open("leaving", {{"active", true}, {"time", 12.6}, {"canLeaveQueue", true}});
  EXPECT_EQ(shown_text(s, "matchmaking_widget/timer_line/time"), Value("12"));
  EXPECT_EQ(shown_text(s, "matchmaking_widget/timer_line/caption"), Value("tr:search_players"));
  EXPECT_EQ(states(s, "matchmaking_widget/timer_line"), R"(["animate"])");
  // The line's state turns to "stop" and the caption to the preparing text. A missing `active`
  // alone gives "stop" but keeps the search caption, as the unbound variant shows.
  s.set("view_models.matchmaking_view.preparingBattle", Value(true));
  s.set("view_models.matchmaking_view.active", Value(false));
  EXPECT_EQ(shown_text(s, "matchmaking_widget/timer_line/caption"), Value("tr:prepare_battle"));
  EXPECT_EQ(states(s, "matchmaking_widget/timer_line"), R"(["stop"])");
}

TEST_F(MatchmakingWidget, LeaveButtonShowsWhileTheQueueCanBeLeft) {
  open("leaving", {{"active", true}, {"canLeaveQueue", true}});
  EXPECT_TRUE(s.get("leave_button").visible());
  s.click("leave_button");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "default")});
  // The button is hidden, not removed, so get still finds it.
  s.set("view_models.matchmaking_view.canLeaveQueue", Value(false));
  EXPECT_FALSE(s.get("leave_button").visible());
}

TEST_F(MatchmakingWidget, WithoutMatchmakingItReadsAnEmptyRecord) {
  // The model is filled on purpose: the widget must ignore it when no `matchmaking` prop links the
  // two.
  open("unbound", {{"active", true}, {"time", 30}, {"canLeaveQueue", true}});
  EXPECT_EQ(shown_text(s, "matchmaking_widget/timer_line/caption"), Value("tr:search_players"));
  EXPECT_EQ(states(s, "matchmaking_widget/timer_line"), R"(["stop"])");
  EXPECT_FALSE(s.get("leave_button").visible());
}

TEST_F(MatchmakingWidget, WithoutCanLeaveThereIsNoLeaveButtonAtAll) {
  open("staying", {{"active", true}, {"canLeaveQueue", true}});
  EXPECT_EQ(s.find("leave_button"), nullptr);
}

TEST_F(MatchmakingWidget, LeaveEventIsTheCallers) {
  open("own_event", {{"active", true}, {"canLeaveQueue", true}});
  s.click("leave_button");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("squad.leave", "default")});
}

TEST(MatchmakingWidgetDeclaration, IsATimerWidgetWithoutIconOrFrame) {
  // box_with_sidelines is passed as true, yet the root must still have a single child.
  const Node w = widget({{"box_with_sidelines", true}, {"can_leave", true}});
  EXPECT_EQ(w.get("name"), Value("matchmaking_widget"));
  ASSERT_EQ(test::children(w).size(), 1u);
  EXPECT_EQ(test::names(test::children(test::children(w)[0])),
            (std::vector<std::string>{"caption", "time", "leave_button"}));
  EXPECT_EQ(test::component(w, "DBContext").get("matchmaking"), Value(Record{}));
}

}  // namespace
}  // namespace ui

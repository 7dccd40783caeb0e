/*
 * Checks when the matchmaking panel is on show and that the widget inside it works on the panel's
 * model. Tests seed the view model and flow flags through open_panel, then read visibility, flip
 * one flag at a time, or click the leave button and compare the reported lines.
 */
#include "client_ext/ui/shared/matchmaking/panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown_text;

// The inputs are Value rather than bool so that a row can also pass Value(), a flag that holds
// nothing.
struct VisibilityCase {
  Value active, home_child, squads;
  bool visible;
};

// Inputs are set before the panel opens, and the closing take_output drops the opening's report,
// so a later sent(s) holds just what the test's own actions caused.
void open_panel(Session& s, const VisibilityCase& c) {
  s.client().flow().add_state("Lobby");
  s.set("view_models.matchmaking_view.active", c.active);
  s.set("view_models.matchmaking_view.canLeaveQueue", Value(true));
  // 7.9 must show as "7": the fraction is cut off, since rounding would give 8.
  s.set("view_models.matchmaking_view.time", Value(7.9));
  s.set("flow.has_active_children.Home", c.home_child);
  s.set("flow.active_states.Squads", c.squads);
  s.open(shared::matchmaking::PANEL_KEY, "Lobby");
  s.take_output();
}

TEST(MatchmakingPanel, ShowsOnlyWhileSearchingInHomeOutsideSquads) {
  const VisibilityCase cases[] = {
      {true, true, false, true},     {true, true, Value(), true}, {false, true, false, false},
      {Value(), true, false, false}, {true, false, false, false}, {true, Value(), false, false},
      {true, true, true, false},     {false, false, true, false},
  };
  for (const VisibilityCase& c : cases) {
    Session s;
    open_panel(s, c);
    EXPECT_EQ(s.get("matchmaking_panel").visible(), c.visible)
        << to_json(c.active) << " " << to_json(c.home_child) << " " << to_json(c.squads);
  }
}

TEST(MatchmakingPanel, FollowsTheConditionsAsTheyChange) {
  Session s;
  open_panel(s, {true, true, false, true});
  s.set("flow.active_states.Squads", Value(true));
  EXPECT_FALSE(s.get("matchmaking_panel").visible());
  s.set("flow.active_states.Squads", Value(false));
  EXPECT_TRUE(s.get("matchmaking_panel").visible());
  s.set("view_models.matchmaking_view.active", Value(false));
  EXPECT_FALSE(s.get("matchmaking_panel").visible());
}

TEST(MatchmakingPanel, CarriesTheWidgetWithItsLeaveButton) {
  Session s;
  open_panel(s, {true, true, false, true});
  // The widget's own `matchmaking` is the panel's model under the same name.
  EXPECT_EQ(shown_text(s, "matchmaking_widget/timer_line/time"), Value("7"));
  s.click("leave_button");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "default")});
}

}  // namespace
}  // namespace ui

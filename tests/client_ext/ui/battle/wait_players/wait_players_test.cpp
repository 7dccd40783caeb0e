/*
 * Checks the box shown while players are awaited: its visibility follows the flow state
 * WaitPlayers, and its width follows its widest text. The fixture writes the wait time and the
 * state before it opens the screen, so a test picks whether the screen loads active or inactive.
 * The tests then change session data and step frames to let the box open.
 */
#include "client_ext/ui/battle/wait_players.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;

struct WaitPlayers : HudSession {
  explicit WaitPlayers(bool active) {
    session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.wait_time_str", Value("0:42"));
    session.set("flow.active_states.WaitPlayers", Value(active));
    open(battle::wait_players::WAIT_PLAYERS_KEY);
  }
  // A missing rectangle gives -1, which can't equal 1.2 times a width of 0 or more, so a box
  // without layout fails the comparison.
  double content_width() {
    const auto r = rect(session.get("wait_timer/content"));
    return r ? r->w : -1;
  }
  double widest_text() {
    double w = 0;
    for (const char* q : {"content/text", "content/timer"}) {
      const auto r = rect(session.get(q));
      if (r) w = std::max(w, r->w);
    }
    return w;
  }
};

// Loaded while the players are awaited, the box starts hidden and opens to 1.2 times its widest
// text.
TEST(WaitPlayers, TheBoxOpensFromHiddenWhenLoadedWhileActive) {
  WaitPlayers w(true);
  Control& box = w.session.get("wait_timer");
  EXPECT_EQ(w.var(box, "width"), Value(0.0));
  // One second is enough for the opening to finish; before it the width is still 0.
  w.frame(1);
  EXPECT_TRUE(box.visible());
  EXPECT_EQ(HudSession::states(box), "visible");
  EXPECT_NEAR(w.content_width(), 1.2 * w.widest_text(), 1e-6);
  EXPECT_EQ(w.session.describe(w.session.get("content/timer")).get("text"), Value("0:42"));
  // The width follows the wider text.
  const double before = w.content_width();
  w.session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.wait_time_str",
                Value("10:42:00 and counting, still counting"));
  // No frame is stepped here: the set alone must bring the new width.
  EXPECT_GT(w.content_width(), before);
  EXPECT_NEAR(w.content_width(), 1.2 * w.widest_text(), 1e-6);
}

TEST(WaitPlayers, NothingShowsWhileInactiveAndAllHidesWhenItEnds) {
  WaitPlayers w(false);
  EXPECT_FALSE(w.session.get("wait_players").visible());
  w.session.set("flow.active_states.WaitPlayers", Value(true));
  w.frame(1);
  EXPECT_TRUE(w.session.get("wait_timer").visible());
  w.session.set("flow.active_states.WaitPlayers", Value(false));
  EXPECT_FALSE(w.session.get("wait_players").visible());
}

}  // namespace
}  // namespace ui

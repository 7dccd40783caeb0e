/*
 * Checks the score pop-up and the kill-streak panel, each opened in a HUD host session. The pop-up
 * is driven by events: a test posts a score, runs a frame so that the overlay takes it, then reads
 * the text, colour and scale. The panel is driven by state: a test rewrites fields of the player's
 * streak component and reads visibility and laid-out widths. Expected widths come from the share
 * of progress that has been lost, so they must change together with the panel's proportions.
 */
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/kills_score/overlay.hpp"
#include "client_ext/ui/battle/kills_score/panel.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;

// Scores reach the overlay as posted events, so a test has to run a frame after score() before it
// looks at the pop-up.
struct ScorePopups : HudSession {
  ScorePopups() { open_in_host(battle::kills_score::OVERLAY_KEY); }
  void score(double points, EnumValue type = ScoreNotificationType.KILL_SCORE) {
    post("ScoreNotificationEvent", {{"score", points}, {"score_type", type}});
  }
  Value shown(std::string_view query) { return session.describe(session.get(query)); }
};

// The signed score, in blue, or in yellow with " / " and the title for a team-lead kill.
TEST(KillsScore, ShowsTheSignedScoreInTheColourOfItsKind) {
  struct Case {
    double score;
    EnumValue type;
    const char* text;
    Color colour;
    bool teamlead;
  } cases[] = {
      {100, ScoreNotificationType.KILL_SCORE, "+100", Color::rgba(0x5196e3ff), false},
      {-20, ScoreNotificationType.ASSIST_SCORE, "-20", Color::rgba(0x5196e3ff), false},
      {0, ScoreNotificationType.KILL_SCORE, "+0", Color::rgba(0x5196e3ff), false},
      {250, ScoreNotificationType.KILL_TEAMLEAD_SCORE, "+250", Color::rgba(0xF8E71CFF), true},
  };
  // Zero takes the plus sign like any gain, and the assist shares the blue of an ordinary kill.
  // The separator and the title are visible for the team-lead kill alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScorePopups p;
    p.score(c.score, c.type);
    // A frame of zero seconds takes in the event while leaving the animation at its start.
    p.frame(0);
    Control& score = p.session.get("kills_score_label/score");
    EXPECT_EQ(p.shown("kills_score_label/score").get("text"), Value(std::string(c.text)));
    EXPECT_EQ(p.var(score, "score_color"), Value(c.colour));
    EXPECT_EQ(p.session.get("kills_score_label/separator").visible(), c.teamlead);
    EXPECT_EQ(p.session.get("kills_score_label/teamlead_title").visible(), c.teamlead);
  }
}

// The pop-up plays to half size and hides, stays in the list, and the next score restarts it
// at full size.
TEST(KillsScore, TheOnePopupHidesAndTheNextScoreRestartsIt) {
  ScorePopups p;
  p.score(100);
  p.frame(0);
  // The reference is held across the whole test, which relies on the pop-up being hidden and
  // reused, never destroyed. The address comparison further down checks that very thing.
  Control& popup = p.session.get("kills_score");
  EXPECT_TRUE(popup.visible());
  EXPECT_EQ(p.var(popup, "score_scale"), Value(Vec2{1, 1}));
  // Five seconds is past the end of the animation, so the values read next are its final ones.
  p.frame(5);
  EXPECT_FALSE(popup.visible());
  EXPECT_EQ(p.var(popup, "score_scale"), Value(Vec2{0.5, 0.5}));
  EXPECT_EQ(p.children("kills_score_notifications").size(), 1u) << "no timed release";
  // A different kind of score is used for the restart, so the colour check at the end proves that
  // the contents are renewed along with the scale.
  p.score(50, ScoreNotificationType.KILL_TEAMLEAD_SCORE);
  p.frame(0);
  EXPECT_EQ(&p.session.get("kills_score"), &popup);
  EXPECT_TRUE(popup.visible());
  EXPECT_EQ(p.var(popup, "score_scale"), Value(Vec2{1, 1}));
  EXPECT_EQ(p.var(popup, "score_color"), Value(Color::rgba(0xF8E71CFF)));
}

// The player's entity and its streak component exist before the panel opens. It is the first
// entity created here, and set() depends on that by addressing it as entities.0.
struct Streak : HudSession {
  Streak() {
    World& w = session.data().world("BattleWorld");
    me = w.create_entity();
    w.add_component(me, "SelfComponent", Value(Record{}));
    w.add_component(
        me, "KillsStreakStatusComponent",
        Value(Record{{"progress", 0.5}, {"max_streak_lvl", 3}, {"current_streak_lvl", 2}}));
    open_in_host(battle::kills_score::PANEL_KEY);
  }
  void set(std::string field, Value v) {
    session.set("worlds.BattleWorld.entities.0.KillsStreakStatusComponent." + field, v);
  }
  // Gives -1 when the control has no rectangle, as opposed to 0 for a strip that is laid out but
  // empty.
  double width(std::string_view query) {
    const auto r = rect(session.get(query));
    return r ? r->w : -1;
  }
  EntityId me;
};

TEST(KillStreak, ShowsWhileAStreakOfMoreThanOneLevelRuns) {
  struct Case {
    double progress, max_level;
    bool shown;
  } cases[] = {{0.5, 3, true}, {0, 3, false}, {0.5, 1, false}, {1, 2, true}};
  // One panel serves all the cases, so it has to appear and disappear live as the fields change.
  // Progress 0 hides it whatever the levels, and a maximum of one level hides it whatever the
  // progress.
  Streak s;
  for (const Case& c : cases) {
    s.set("progress", Value(c.progress));
    s.set("max_streak_lvl", Value(c.max_level));
    EXPECT_EQ(s.session.get("kills_streak").visible(), c.shown) << c.progress << " " << c.max_level;
  }
}

// The eaten share p = 1 - progress: the arrow head comes first (p to 0.1), then strip A
// (to 0.2333), then strip B (to 1).
TEST(KillStreak, TheStripsEatIntoTheBarsAsProgressFalls) {
  // Strip A is 10 points wide when full: at p = 0.2 it has (0.2 - 0.1) / 0.1333 of that, or 7.5.
  // Strip B is 46 points over the remaining 0.7667, and 1.3043 is 1 / 0.7667: at p = 0.5 it has
  // (0.5 - 0.2333) * 1.3043 * 46, about 16.
  struct Case {
    double p;
    bool arrow;
    double strip_a, strip_b;  // -1: hidden
  } cases[] = {
      {0, false, 0, -1},
      {0.05, true, 0, -1},
      {0.2, true, 7.5, 0},
      {0.5, true, 10, 0.2667 * 1.3043 * 46},
      {0.99, true, 10, 0.7567 * 1.3043 * 46},
  };
  Streak s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    s.set("progress", Value(1 - c.p));
    s.frame(0);
    EXPECT_EQ(s.session.get("right_bar/group/arrow_head").visible(), c.arrow);
    EXPECT_NEAR(s.width("right_bar/strip_a"), c.strip_a, 1e-3);
    // A hidden row is checked by its visibility, since it has no width to measure. The visible
    // strip gets a looser tolerance because the factors in the table are rounded to four decimals.
    if (c.strip_b < 0)
      EXPECT_FALSE(s.session.get("right_bar/group/strip_b_row").visible());
    else
      EXPECT_NEAR(s.width("right_bar/group/strip_b_row/strip_b"), c.strip_b, 0.01);
  }
}

TEST(KillStreak, LevelsAbove99ShowAs99Plus) {
  Streak s;
  // 99 is the last level shown as a number; from 100 on the text stays the same.
  for (auto [level, text] : {std::pair{99.0, "99"}, {100.0, "99+"}, {250.0, "99+"}}) {
    s.set("current_streak_lvl", Value(level));
    EXPECT_EQ(s.session.describe(s.session.get("level/value")).get("text"),
              Value(std::string(text)));
  }
}

// The two mirrored bars stand either side of the panel's middle: the left one, mirrored about
// its right edge, is drawn flipped where the row puts it, not over the right one.
TEST(KillStreak, TheMirroredBarsStandEitherSideOfTheMiddle) {
  Streak s;
  const auto panel = s.rect(s.session.get("kills_streak"));
  const auto left = s.rect(s.session.get("left_bar"));
  const auto right = s.rect(s.session.get("right_bar"));
  ASSERT_TRUE(panel && left && right);
  const double middle = panel->x + panel->w / 2;
  EXPECT_DOUBLE_EQ(left->x, panel->x);
  EXPECT_DOUBLE_EQ(left->x + left->w, middle);
  EXPECT_DOUBLE_EQ(right->x, middle);
  EXPECT_DOUBLE_EQ(right->x + right->w, panel->x + panel->w);
  // The rectangles above would be the same for a bar that was never flipped, so the transform
  // itself is checked for mirroring.
  EXPECT_TRUE(s.session.scene()
                  .engine_of(s.session.get("left_bar"))
                  ->transform(s.session.get("left_bar"))
                  .mirrors());
}

}  // namespace
}  // namespace ui

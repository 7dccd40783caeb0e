#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/kill_notifications/overlay.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::HudSession;

struct KillNotices : HudSession {
  KillNotices() { open_in_host(battle::kill_notifications::OVERLAY_KEY); }
  void death(EnumValue victim, double teammates, double enemies) {
    post("UIKillFeedEvent",
         {{"victim_type", victim}, {"alive_teammates", teammates}, {"alive_enemies", enemies}});
  }
  std::vector<Control*> notices() { return children("kill_notifications"); }
  std::string text(std::string_view query) {
    return session.describe(session.get(query)).get("text").text();
  }
};

// "-1" in the colour of the side that lost a player; only ENEMY counts as the enemy side.
TEST(KillNotifications, TheMarkTakesTheColourOfTheSideThatLostAPlayer) {
  struct Case {
    EnumValue victim;
    Color colour;
  } cases[] = {
      {UIKillFeedEventPlayerType.ENEMY, S.KILL_NOTIFICATIONS.ENEMY_COLOR},
      {UIKillFeedEventPlayerType.ALLY, S.KILL_NOTIFICATIONS.ALLY_COLOR},
      {UIKillFeedEventPlayerType.SELF, S.KILL_NOTIFICATIONS.ALLY_COLOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.victim.value);
    KillNotices k;
    k.death(c.victim, 4, 0);
    k.frame(0);
    ASSERT_EQ(k.notices().size(), 1u);
    Control& mark = k.session.get("kill_notification/mark/minus_one");
    EXPECT_EQ(k.var(mark, "text_color"), Value(c.colour));
    EXPECT_EQ(k.text("kill_notification/mark/minus_one"), "-1");
    EXPECT_EQ(k.text("alive_teammates/count"), "4");
    EXPECT_EQ(k.text("alive_enemies/count"), "0");
  }
}

// A second death within the four seconds takes the one notice over, plays it again from the
// start, and the notice leaves four seconds after the second death.
TEST(KillNotifications, ALaterDeathRestartsTheOneNotice) {
  KillNotices k;
  k.death(UIKillFeedEventPlayerType.ENEMY, 5, 3);
  k.frame(0);
  Control* first = k.notices().at(0);
  k.frame(3.9);
  EXPECT_NE(k.var(*first, "color").color().a, 1.0) << "fading by now";
  k.death(UIKillFeedEventPlayerType.ALLY, 4, 3);
  k.frame(0);
  ASSERT_EQ(k.notices().size(), 1u);
  EXPECT_EQ(k.notices()[0], first);
  EXPECT_EQ(k.var(*first, "color"), Value(COLOR.WHITE)) << "opaque again";
  EXPECT_EQ(k.text("alive_teammates/count"), "4");
  EXPECT_EQ(k.var(k.session.get("kill_notification/mark/minus_one"), "text_color"),
            Value(S.KILL_NOTIFICATIONS.ALLY_COLOR));
  k.frame(0.2);  // t = 4.1: past the first death's four seconds
  EXPECT_EQ(k.notices().size(), 1u);
  k.frame(3.8);  // t = 7.9: four seconds after the second
  EXPECT_TRUE(k.notices().empty());
}

// The teammates' count grows leftward from the mark, the enemies' rightward.
TEST(KillNotifications, CountsGrowAwayFromTheMark) {
  KillNotices k;
  k.death(UIKillFeedEventPlayerType.ENEMY, 12, 7);
  k.frame(1);
  const auto mark = k.rect(k.session.get("kill_notification/mark/minus_one"));
  const auto left = k.rect(k.session.get("alive_teammates"));
  const auto right = k.rect(k.session.get("alive_enemies"));
  ASSERT_TRUE(mark && left && right);
  const double centre = mark->x + mark->w / 2;
  EXPECT_DOUBLE_EQ(left->x + left->w, centre);
  EXPECT_DOUBLE_EQ(right->x, centre);
  EXPECT_EQ(k.session.describe(k.session.get("alive_teammates/count")).get("visible"), Value(true));
}

}  // namespace
}  // namespace ui

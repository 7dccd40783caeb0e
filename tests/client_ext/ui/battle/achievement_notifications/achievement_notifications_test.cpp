#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/achievement_notifications/overlay.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle::achievement_notifications::OVERLAY_KEY;
using battle_test::HudSession;
using battle_test::rect_text;

constexpr std::string_view kRow = "achievement_notifications";

struct Achievements : HudSession {
  Achievements() { open_in_host(OVERLAY_KEY); }
  void earn(std::string type, std::string title) {
    post("AchievementEvent", {{"achievement_type", type}, {"achievement_title", title}});
  }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (Control* badge : children(kRow)) out.push_back(eval(*badge, "achievement_title").text());
    return out;
  }
  double x(std::size_t badge) { return rect(*children(kRow)[badge]).value().x; }
};

// The row is one badge large, centred at half the width and a quarter of the height.
TEST(AchievementNotifications, NewestFirstOlderSlideRightAndEachLeavesAfterFourSeconds) {
  Achievements a;
  a.earn("headshot", "Headshot");
  a.frame(0);
  EXPECT_EQ(rect_text(a.rect(*a.children(kRow)[0])), rect_text(layout::Rect{580, 90, 120, 180}));
  a.frame(1);
  a.earn("double_kill", "Double kill");
  a.frame(0);
  EXPECT_EQ(a.titles(), (std::vector<std::string>{"Double kill", "Headshot"}));
  EXPECT_DOUBLE_EQ(a.x(0), 580);
  EXPECT_DOUBLE_EQ(a.x(1), 580);
  a.frame(0.1);  // half way, eased in: a quarter of the 130 points
  EXPECT_DOUBLE_EQ(a.x(1), 580 + 130 * 0.25);
  a.frame(0.1);
  EXPECT_DOUBLE_EQ(a.x(1), 710);
  a.frame(2.79);  // t = 3.99
  EXPECT_EQ(a.titles().size(), 2u);
  a.frame(0.01);  // t = 4: the first badge goes, the row closes
  EXPECT_EQ(a.titles(), std::vector<std::string>{"Double kill"});
  a.frame(1);  // t = 5
  EXPECT_TRUE(a.titles().empty());
}

TEST(AchievementNotifications, SixAtOnceAllShowFiveFromThePool) {
  Achievements a;
  Control& row = a.session.get(kRow);
  EXPECT_EQ(HudSession::spares(row), 5u);
  for (int k = 0; k < 6; ++k) a.earn("kill", "Kill " + std::to_string(k));
  a.frame(0);
  EXPECT_EQ(a.titles(),
            (std::vector<std::string>{"Kill 5", "Kill 4", "Kill 3", "Kill 2", "Kill 1", "Kill 0"}));
  EXPECT_EQ(HudSession::spares(row), 0u);
  a.frame(4);
  EXPECT_TRUE(a.titles().empty());
  EXPECT_EQ(HudSession::spares(row), 6u);
}

// The title's colour comes from the badge's animation alone: it fades in, holds, and fades out
// by the time the badge leaves. The picture is drawn in the HUD's particle layer, above all.
TEST(AchievementNotifications, TheTitleFadesInAndThePictureDrawsInTheParticleLayer) {
  Achievements a;
  a.earn("headshot", "Headshot");
  a.frame(0);
  Control& badge = *a.children(kRow)[0];
  Control& title = a.session.get("achievement_notification/title");
  EXPECT_EQ(a.states(badge), "shown");
  EXPECT_EQ(a.var(title, "text_color"), Value(Color(1, 1, 1, 0)));
  a.frame(1);
  EXPECT_EQ(a.var(title, "text_color"), Value(Color(1, 1, 1, 1)));
  const Value drawn = a.session.draw("/");
  const auto& items = drawn.get("items").record().positional();
  ASSERT_FALSE(items.empty());
  const Value& top = items.back();
  EXPECT_EQ(top.get("control"), Value("picture"));
  EXPECT_EQ(top.get("layer"), Value("particles_layer"));
  EXPECT_EQ(top.get("sprite"), Value("/client_ext/sprites/battle/achievements/headshot.sprite"));
  // Its 64-point stand-in picture is centred on the badge.
  EXPECT_EQ(to_json(top.get("picture")), "[608,148,64,64]");
  a.frame(2.9);
  const double alpha = a.var(title, "text_color").color().a;
  EXPECT_GT(alpha, 0);
  EXPECT_LT(alpha, 1);
}

}  // namespace
}  // namespace ui

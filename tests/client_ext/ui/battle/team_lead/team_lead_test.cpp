/*
 * Opens the team lead panel and the notification overlay in a battle session and checks what they
 * show. The panel tests fill the fields of one world component, open the panel, then change single
 * fields and read the controls again without reopening it. The notification test posts events and
 * moves time forward by hand, so its checks depend on the running total of the `frame` calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/team_lead/notification_overlay.hpp"
#include "client_ext/ui/battle/team_lead/panel.hpp"
#include "client_ext/ui/battle/team_lead/team_lead_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::HudSession;

// Ends in a dot so that a field's name can be appended to make the full path.
constexpr std::string_view kInfo = "worlds.BattleWorld.TeamLeadInfoSingleComponent.";

// Sets all fields before opening the panel, so it is built on complete data.
struct TeamLeadPanel : HudSession {
  TeamLeadPanel() {
    // The values are picked to make the rules collide: the leader is both self and squadmate, the
    // second line also has the place "1", and its clan is empty.
    for (auto [field, value] : std::initializer_list<std::pair<const char*, Value>>{
             {"local_team_lead_visible", Value(true)},
             {"local_team_lead_score_str", Value("1200")},
             {"local_team_lead_clan", Value("[AX]")},
             {"local_team_lead_name", Value("Rex")},
             {"local_team_lead_avatar", Value("/client_ext/sprites/battle/avatars/rex.sprite")},
             {"local_team_lead_self", Value(true)},
             {"local_team_lead_squadmate", Value(true)},
             {"local_second_line_score_str", Value("800")},
             {"local_second_line_place_str", Value("1")},
             {"local_second_line_clan", Value("")},
             {"local_second_line_name", Value("Kit")},
             {"local_second_line_avatar", Value("/client_ext/sprites/battle/avatars/kit.sprite")},
             {"local_second_line_self", Value(false)},
             {"local_second_line_squadmate", Value(true)}})
      session.set(std::string(kInfo) + field, value);
    open_in_host(battle::team_lead::PANEL_KEY);
  }
  Control* find(std::string_view q) { return session.find(q); }
};

// Only the literal place "1" makes the leader bar: a bound "1" is an ordinary bar. "me" wins
// over "squadmate"; the leader bar's state colours its background, another bar's its name.
TEST(TeamLeadPanel, TheLiteralFirstPlaceMakesTheLeaderBar) {
  TeamLeadPanel p;
  EXPECT_NE(p.find("leader_bar/team_lead_place/team_lead_crown"), nullptr);
  EXPECT_NE(p.find("leader_bar/bg_color"), nullptr);
  EXPECT_EQ(p.find("leader_bar/team_lead_place/place"), nullptr);
  EXPECT_EQ(p.find("second_bar/team_lead_place/team_lead_crown"), nullptr);
  EXPECT_EQ(p.find("second_bar/bg_color"), nullptr);
  Control& place = p.session.get("second_bar/team_lead_place/place");
  EXPECT_EQ(p.session.describe(place).get("text"), Value("1"));

  Control& leader_bg = p.session.get("leader_bar/bg_color");
  EXPECT_EQ(p.var(leader_bg, "bg_color"), Value(Color::rgba(0xFFBC3ACC))) << "me";
  Control& second_name = p.session.get("second_bar/name");
  EXPECT_EQ(p.var(second_name, "name_color"), Value(S.KILLFEED.CELL.SQUADMATE_COLOR));
  // The self flag is already false, so with this one cleared neither state applies and the name
  // falls back to white.
  p.session.set(std::string(kInfo) + "local_second_line_squadmate", Value(false));
  EXPECT_EQ(p.var(second_name, "name_color"), Value(COLOR.WHITE)) << "neutral";
}

TEST(TeamLeadPanel, AnEmptyClanHidesAndTheWholePanelFollowsItsFlag) {
  TeamLeadPanel p;
  EXPECT_TRUE(p.session.get("leader_bar/clan").visible());
  EXPECT_FALSE(p.session.get("second_bar/clan").visible());
  EXPECT_TRUE(p.session.get("team_lead_panel").visible());
  // The second bar's clan hides by its own empty text, whereas this flag hides the panel as a
  // whole.
  p.session.set(std::string(kInfo) + "local_team_lead_visible", Value(false));
  EXPECT_FALSE(p.session.get("team_lead_panel").visible());
}

// Two notification events within ten seconds: one notice, played again from the start, gone
// ten seconds after the second; hidden once it has played.
TEST(TeamLeadNotification, ASecondEventReplaysTheOneNotice) {
  HudSession h;
  h.open_in_host(battle::team_lead::NOTIFICATION_OVERLAY_KEY);
  h.post("TeamLeadNotificationEvent");
  h.frame(0);
  auto notices = h.children("team_lead_notifications");
  ASSERT_EQ(notices.size(), 1u);
  // Kept as a reference so that the address can be compared after the second event: the same
  // control must be reused, not replaced by a new one.
  Control& notice = *notices[0];
  EXPECT_TRUE(notice.visible());
  h.frame(5);
  h.post("TeamLeadNotificationEvent");
  h.frame(0);
  ASSERT_EQ(h.children("team_lead_notifications").size(), 1u);
  EXPECT_EQ(h.children("team_lead_notifications")[0], &notice);
  EXPECT_EQ(h.var(notice, "color").color().a, 0) << "from the start of its animation";
  // This is past t = 10, when the first event alone would have released the notice, but just 9.6
  // seconds after the second event at t = 5. The notice is therefore hidden yet still a child.
  h.frame(9.6);  // t = 14.6: played out, hidden, not yet released
  EXPECT_FALSE(notice.visible());
  ASSERT_EQ(h.children("team_lead_notifications").size(), 1u);
  // 5 + 9.6 + 0.4 = 15, ten seconds after the second event.
  h.frame(0.4);  // t = 15
  EXPECT_TRUE(h.children("team_lead_notifications").empty());
}

}  // namespace
}  // namespace ui

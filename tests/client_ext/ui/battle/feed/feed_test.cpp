// The kill and ping feed over the HUD host: what each line shows and in which colours, where the
// column stands, its ten-line limit per kind and the release of lines after ten seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/feed/panel.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle::S;

Record kill(std::string_view killer, std::string_view killer_clan = "") {
  return {{"killer_nick", killer},
          {"killer_clan", killer_clan},
          {"killer_color_state", "squadmate"},
          {"is_killer_team_lead", false},
          {"victim_nick", "Bob"},
          {"victim_clan", ""},
          {"victim_color_state", "enemy"},
          {"is_victim_team_lead", true},
          {"is_head_damage", true},
          {"ability_asset_path", ""},
          {"weapon_asset_path", "/client_ext/sprites/battle/weapons/rifle.sprite"}};
}

Record ping(std::string_view icon_state) {
  return {{"pinger_name", "Kit"},
          {"pinger_color_state", "me"},
          {"icon_state", icon_state},
          {"target_color_state", "teammate"},
          {"text", "Enemy here"}};
}

class Feed : public ::testing::Test, public battle_test::BattleSession {
 protected:
  void SetUp() override { open(); }

  std::vector<Control*> lines() { return cells("killfeed"); }
  Control& line(std::size_t k) { return *lines().at(k); }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (Control* l : lines()) {
      Control* nick = nullptr;
      for (const auto& child : l->children())
        if (child->name() == "killer nick" || child->name() == "pinger nick") nick = child.get();
      out.push_back(nick ? text(*nick) : "?");
    }
    return out;
  }
};

TEST_F(Feed, KillLinesWritePlayersWithTheirClanTagInBrackets) {
  struct Case {
    Value clan;
    std::string shown;
  };
  for (const Case& c :
       {Case{Value("ABC"), "[ABC] Rex"}, Case{Value(""), "Rex"}, Case{Value(), "Rex"}}) {
    Record fields = kill("Rex");
    fields.set("killer_clan", c.clan);
    event("UIKillFeedEvent", fields);
    EXPECT_EQ(text(get(*lines().back(), "killer nick")), c.shown);
    EXPECT_EQ(text(get(*lines().back(), "victim nick")), "Bob");
  }
}

TEST_F(Feed, ASquadmatesHeadshotShowsTheKillerSideInGreenAndTheVictimInItsColour) {
  event("UIKillFeedEvent", kill("Rex"));
  session.frame(1);  // the line has faded in
  Control& l = line(0);
  ASSERT_TRUE(l.visible());
  const Color green = S.KILLFEED.CELL.SQUADMATE_COLOR, red = S.KILLFEED.CELL.ENEMY_COLOR;
  EXPECT_EQ(color(get(l, "killer nick")), green);
  EXPECT_EQ(color(get(l, "headshot_icon")), green);
  EXPECT_EQ(color(get(l, "reason icon")), green);
  EXPECT_EQ(color(get(l, "victim nick")), red);
  EXPECT_EQ(sprite(get(l, "headshot_icon")),
            "/client_ext/sprites/battle/killfeed_skull_head.sprite");
  // No ability: no icon; the weapon always shows, mirrored.
  EXPECT_FALSE(get(l, "ability_icon").visible());
  EXPECT_EQ(sprite(get(l, "reason icon")), "/client_ext/sprites/battle/weapons/rifle.sprite");
  EXPECT_EQ(items(get(l, "reason icon")).front().sprite->atlas,
            "/client_ext/sprites/battle/__dir__.atlas");
  EXPECT_TRUE(items(get(l, "reason icon")).front().transform.mirrors()) << "mirrored left to right";
  // The victim is the enemy team lead: the crown before its name, in its colour.
  std::vector<Control*> crowns;
  for (const auto& child : l.children())
    if (child->name() == "team_lead_crown") crowns.push_back(child.get());
  ASSERT_EQ(crowns.size(), 2u);
  EXPECT_FALSE(crowns[0]->visible());
  ASSERT_TRUE(crowns[1]->visible());
  EXPECT_EQ(color(get(*crowns[1], "fill")), red);

  Record with_ability = kill("Rex");
  with_ability.set("ability_asset_path", "/client_ext/sprites/battle/abilities/dash.sprite");
  with_ability.set("is_head_damage", false);
  event("UIKillFeedEvent", with_ability);
  session.frame(1);
  EXPECT_TRUE(get(line(1), "ability_icon").visible());
  EXPECT_EQ(sprite(get(line(1), "ability_icon")),
            "/client_ext/sprites/battle/abilities/dash.sprite");
  EXPECT_FALSE(get(line(1), "headshot_icon").visible());
}

TEST_F(Feed, PingLinesShowThePingersNameTheIconAndTheText) {
  event("PingUIFeedEvent", ping("enemy"));
  event("PingUIFeedEvent", ping("hidden"));
  session.frame(1);
  const Color blue = S.KILLFEED.CELL.TEAMMATE_COLOR;
  EXPECT_EQ(text(get(line(0), "pinger nick")), "Kit");
  EXPECT_EQ(color(get(line(0), "pinger nick")), S.KILLFEED.CELL.ME_COLOR);
  EXPECT_EQ(sprite(get(line(0), "ping_icon")), "/client_ext/sprites/battle/ping_enemy.sprite");
  EXPECT_EQ(color(get(line(0), "ping_icon")), blue);
  EXPECT_EQ(text(get(line(0), "ping_text")), "Enemy here");
  EXPECT_EQ(color(get(line(0), "ping_text")), blue);
  // "hidden": no picture, the name and the text still show.
  EXPECT_TRUE(items(get(line(1), "ping_icon")).empty());
  EXPECT_EQ(text(get(line(1), "pinger nick")), "Kit");
  EXPECT_TRUE(get(line(1), "ping_text").visible());
}

TEST_F(Feed, LinesEndThirtyPointsInFromTheRightAndStackDownFromTheTop) {
  event("UIKillFeedEvent", kill("Rex", "ABC"));
  event("PingUIFeedEvent", ping("enemy"));
  session.frame(1);
  // The safe area is 40 points at each side of a 1280-point screen.
  const layout::Rect first = must_rect(line(0)), second = must_rect(line(1));
  EXPECT_DOUBLE_EQ(first.right(), 1280 - 40 - 30);
  EXPECT_DOUBLE_EQ(second.right(), 1280 - 40 - 30);
  EXPECT_DOUBLE_EQ(first.y, 30);
  EXPECT_DOUBLE_EQ(first.h, 20);
  EXPECT_DOUBLE_EQ(second.y, 30 + 20 + 5);
  EXPECT_NE(first.w, second.w) << "lines of different widths grow to the left";
}

// Crowns as high as the line are as wide as they are high and count in the line's width, so
// that the victim's name ends on the line's inner margin whatever crowns show; the weapon icon,
// mirrored about its right edge, is drawn where the line puts it.
TEST_F(Feed, AKillLineIsAsWideAsItsChildrenWithAnyNumberOfCrowns) {
  for (const auto& [killer_lead, victim_lead] : {std::pair{false, false}, std::pair{true, false},
                                                 std::pair{false, true}, std::pair{true, true}}) {
    SCOPED_TRACE(std::to_string(killer_lead) + " " + std::to_string(victim_lead));
    Record fields = kill("Rex");
    fields.set("is_killer_team_lead", killer_lead);
    fields.set("is_victim_team_lead", victim_lead);
    event("UIKillFeedEvent", fields);
    session.frame(1);
    Control& l = *lines().back();
    const layout::Rect whole = must_rect(l);
    EXPECT_DOUBLE_EQ(whole.right(), 1280 - 40 - 30);
    EXPECT_DOUBLE_EQ(must_rect(get(l, "victim nick")).right(), whole.right() - 3);
    double sum = 0;
    int shown = 0;
    for (const auto& child : l.children()) {
      if (!child->visible() || child->name() == "bg") continue;
      const layout::Rect r = must_rect(*child);
      if (child->name() == "team_lead_crown") {
        EXPECT_EQ(r.w, 20) << "as wide as the line is high";
      }
      sum += r.w;
      ++shown;
    }
    EXPECT_DOUBLE_EQ(whole.w, sum + 10 * (shown - 1) + 2 * 3);
    const auto reason = items(get(l, "reason icon"));
    ASSERT_FALSE(reason.empty());
    const layout::Rect drawn = reason.front().transform.bounds(reason.front().rect);
    const layout::Rect place = must_rect(get(l, "reason icon"));
    EXPECT_DOUBLE_EQ(drawn.x, place.x);
    EXPECT_DOUBLE_EQ(drawn.w, place.w);
  }
}

TEST_F(Feed, ElevenKillsKeepTenKillLinesAndLeavePingLinesAlone) {
  event("UIKillFeedEvent", kill("k0"));
  event("PingUIFeedEvent", ping("enemy"));
  for (int k = 1; k <= 10; ++k) event("UIKillFeedEvent", kill("k" + std::to_string(k)));
  const std::vector<std::string> want{"Kit", "k1", "k2", "k3", "k4", "k5",
                                      "k6",  "k7", "k8", "k9", "k10"};
  EXPECT_EQ(names(), want);
}

TEST_F(Feed, ALineIsGivenBackTenSecondsAfterItTookItsEvent) {
  for (int k = 0; k < 10; ++k) event("UIKillFeedEvent", kill("k" + std::to_string(k)));
  session.frame(5);
  // At the limit the oldest line takes the new kill, and counts its ten seconds from now.
  event("UIKillFeedEvent", kill("late"));
  session.frame(4.9);
  EXPECT_EQ(lines().size(), 10u);
  session.frame(0.1);
  EXPECT_EQ(names(), std::vector<std::string>{"late"});
  session.frame(4.9);
  EXPECT_EQ(lines().size(), 1u);
  session.frame(0.1);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace ui

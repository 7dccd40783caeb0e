// The health and armour panel in the HUD host, placed by the layout id "hp_ap" (300 x 28).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/player/bar.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/battle/player/panel.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/hud_host.hpp"
#include "tests/fixtures/hud_panels.hpp"

namespace ui {
namespace {

constexpr const char* kHud = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"controls": {"hp_ap": {
      "size": [300, 28], "color": [1, 1, 1, 0.5],
      "x_anchor": {"$enum": "PositionAnchor.CENTER"},
      "y_anchor": {"$enum": "PositionAnchor.TRAILING"}}}},
  "layout_state": {"controls": {"hp_ap": {"position": [0, 20]}}}
})";

class PlayerPanel : public ::testing::Test {
 protected:
  PlayerPanel() {
    s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(kHud));
    s.set("worlds.BattleWorld.BattleStateInfoSingleComponent.state", BattleState.BATTLE_INTRO);
    self_ = world().create_entity();
    world().add_component(self_, "PlayerInfoComponent",
                          parse_json(R"({"hp_normalized": 0.5, "hp_str": "50"})"));
    world().add_component(self_, "SelfComponent");
    // Somebody else's health is not the player's.
    const EntityId other = world().create_entity();
    world().add_component(other, "PlayerInfoComponent",
                          parse_json(R"({"hp_normalized": 0.1, "hp_str": "10"})"));
    s.open(fixtures::kHudHost, "Battle");
    s.inject(fixtures::kHudPanels, "touchscreen_mountpoint");
    s.frame(0);
    s.take_output();
  }
  World& world() { return s.data().world("BattleWorld"); }
  // An armour piece of the controlled avatar; without `private_part` the filter leaves it out.
  EntityId armour(int type, double armor, double max, bool private_part = true) {
    const EntityId e = world().create_entity();
    world().add_component(e, "EquipmentInfoComponent",
                          parse_json(R"({"armor_str": {"$callable": "equipment.armor_str"}})"));
    DataTree& t = world().component(e, "EquipmentInfoComponent");
    t.set("type", type);
    t.set("armor", armor);
    t.set("max_armor", max);
    world().add_component(e, "PlayerControlComponent");
    if (private_part) world().add_component(e, "AvatarPrivateComponent");
    s.frame(0);
    return e;
  }
  layout::Rect rect(const Control& c) {
    return input::input(s.runtime()).screen_rect(c).value_or(layout::Rect{});
  }
  Control& health() { return *s.get("player_stats_panel").children()[2]; }
  std::vector<Control*> armour_bars() {
    std::vector<Control*> out;
    for (const auto& c : s.get("armor_panel").children())
      if (c->visible()) out.push_back(c.get());
    return out;
  }
  // The strip's two parts of a bar: shown, and their rectangles.
  struct Strip {
    bool progress, bg;
    layout::Rect p, b, strip;
  };
  Strip strip(Control& bar) {
    Control& row = *bar.children()[1]->children()[0];
    Control& p = *row.child("progress");
    Control& b = *row.child("bg");
    return {p.visible(), b.visible(), rect(p), rect(b), rect(row)};
  }
  Session s;
  EntityId self_ = 0;
};

TEST_F(PlayerPanel, TheHealthStripShowsTheShareOfHealth) {
  struct Case {
    double hp;
    bool progress, bg;
    double progress_width;  // as a share of the strip, or points when above 1
  };
  const std::vector<Case> cases = {
      {1, true, false, 1},
      {0.5, true, true, 0.5},
      {0, false, true, 0},
      // A sliver keeps its minimum width.
      {0.01, true, true, 8},
  };
  for (const Case& c : cases) {
    world().component(self_, "PlayerInfoComponent").set("hp_normalized", c.hp);
    s.frame(0);
    const Strip st = strip(health());
    EXPECT_EQ(st.progress, c.progress) << c.hp;
    EXPECT_EQ(st.bg, c.bg) << c.hp;
    if (c.progress) {
      const double want = c.progress_width > 1 ? c.progress_width : c.progress_width * st.strip.w;
      EXPECT_NEAR(st.p.w, want, 0.01) << c.hp;
      EXPECT_EQ(st.p.h, st.strip.h) << c.hp;
    }
    if (c.bg && c.progress_width <= 1) {
      // Half the strip's height, on its bottom edge, the rest of its width.
      EXPECT_NEAR(st.b.h, st.strip.h / 2, 0.01) << c.hp;
      EXPECT_NEAR(st.b.y + st.b.h, st.strip.y + st.strip.h, 0.01) << c.hp;
      EXPECT_NEAR(st.b.x + st.b.w, st.strip.x + st.strip.w, 0.01) << c.hp;
    }
  }
  EXPECT_EQ(shared_test::shown_text(s, "player_stats_panel/equip_progress/label"), Value("50"));
}

TEST_F(PlayerPanel, TheRowSharesThePanelBetweenArmourAndHealth) {
  const layout::Rect panel = rect(s.get("hp_ap"));
  EXPECT_EQ(panel.w, 300);
  EXPECT_EQ(panel.h, 28);
  EXPECT_EQ(panel.x, (1280 - 300) / 2);
  EXPECT_EQ(panel.y, 720 - 20 - 28);
  // Without armour the armour row is empty and the health bar still stands.
  EXPECT_TRUE(armour_bars().empty());
  const layout::Rect bar = rect(health());
  EXPECT_EQ(bar.w, (300 - 3 * 4) / 2.0);
  // The label row takes two thirds of the height, the strip one third.
  EXPECT_NEAR(rect(*health().children()[0]).h, 28 * 2 / 3.0, 0.01);
  EXPECT_NEAR(strip(health()).strip.h, 28 / 3.0, 0.01);
}

TEST_F(PlayerPanel, ArmourBarsFollowTheControlledAvatarsPiecesInTheOrderOfTheirType) {
  const EntityId vest = armour(1, 30, 60);
  armour(0, 50, 50);
  armour(2, 10, 20, false);  // not the controlled avatar's own
  std::vector<Control*> bars = armour_bars();
  ASSERT_EQ(bars.size(), 2u);
  const auto label = [&](Control& bar) {
    return s.describe(*bar.children()[0]->child("label")).get("text");
  };
  const auto frame_of = [&](Control& bar) {
    Control& icon = *bar.children()[0]->child("icon");
    return s.runtime().eval(icon, icon.find_component("SpriteImage")->field("frame"));
  };
  // The helmet (type 0) first: full, so only its filled part shows.
  EXPECT_EQ(frame_of(*bars[0]), Value(0));
  EXPECT_EQ(label(*bars[0]), Value("50"));
  EXPECT_TRUE(strip(*bars[0]).progress);
  EXPECT_FALSE(strip(*bars[0]).bg);
  EXPECT_EQ(frame_of(*bars[1]), Value(1));
  EXPECT_EQ(label(*bars[1]), Value("30"));
  EXPECT_NEAR(strip(*bars[1]).p.w, strip(*bars[1]).strip.w / 2, 0.01);
  // Armour and health bars share the panel's width alike.
  EXPECT_EQ(rect(*bars[0]).w + rect(*bars[1]).w + 4, rect(health()).w);

  // The label follows the armour; a piece that goes comes back in a reused bar.
  world().component(vest, "EquipmentInfoComponent").set("armor", 12.6);
  s.frame(0);
  EXPECT_EQ(label(*armour_bars()[1]), Value("13"));
  const InstanceId vest_bar = armour_bars()[1]->id();
  world().destroy_entity(vest);
  s.frame(0);
  ASSERT_EQ(armour_bars().size(), 1u);
  armour(1, 60, 60);
  ASSERT_EQ(armour_bars().size(), 2u);
  EXPECT_EQ(armour_bars()[1]->id(), vest_bar);
  EXPECT_EQ(label(*armour_bars()[1]), Value("60"));
}

TEST_F(PlayerPanel, APieceWithoutFullArmourNeverFaults) {
  // No armour of none: both parts stay hidden, so the share is never asked for.
  armour(0, 0, 0);
  // Some armour of none: the share cannot be worked out, which is reported; the filled part
  // shows at its minimum width and the empty part stays hidden.
  armour(1, 5, 0);
  ASSERT_EQ(armour_bars().size(), 2u);
  const Strip none = strip(*armour_bars()[0]);
  EXPECT_FALSE(none.progress);
  EXPECT_FALSE(none.bg);
  const Strip some = strip(*armour_bars()[1]);
  EXPECT_TRUE(some.progress);
  EXPECT_FALSE(some.bg);
  EXPECT_EQ(some.p.w, 8);
  bool reported = false;
  for (const std::string& line : shared_test::sent(s, true))
    reported = reported || line.find("item.armor / item.max_armor") != std::string::npos;
  EXPECT_TRUE(reported);
  // The health bar is unharmed.
  EXPECT_TRUE(strip(health()).progress);
}

TEST_F(PlayerPanel, TheHintsStand10PointsOutsideThePanel) {
  const layout::Rect panel = rect(s.get("hp_ap"));
  const Control& left = s.get("tutor_control_part12");
  const Control& right = s.get("tutor_control_part13");
  // The intro shows them: their default rule.
  EXPECT_TRUE(left.visible());
  EXPECT_TRUE(right.visible());
  const layout::Rect l = rect(left), r = rect(right);
  EXPECT_EQ(l.x + l.w, panel.x - 10);
  EXPECT_EQ(r.x, panel.x + panel.w + 10);
  EXPECT_NEAR(l.y + l.h / 2, panel.y + panel.h / 2, 0.01);
  s.set("worlds.BattleWorld.BattleStateInfoSingleComponent.state", BattleState.BATTLE);
  s.frame(1);
  EXPECT_EQ(shared_test::states(s, "tutor_control_part12"), R"(["hidden"])");
}

TEST(PlayerPanelBar, LabelAndIconOnlyWhenGiven) {
  Session s;
  s.client().open(control()({
                      {"name", "screen"},
                      Anchor({{"fill", 0}}),
                      battle::player_panel_bar({{"normal_color", COLOR.WHITE},
                                                {"alert_color", COLOR.RED},
                                                {"label_text", "7"}})({{"name", "no_font"}}),
                      battle::player_panel_bar({{"normal_color", COLOR.WHITE},
                                                {"alert_color", COLOR.RED},
                                                {"state", "alert"},
                                                {"icon_sprite", battle::EQUIP_SPRITE},
                                                {"label_text", "7"},
                                                {"label_font", fonts.REGULAR}})({{"name", "full"}}),
                  }),
                  "tests.battle.bars", "Battle");
  s.frame(0);
  Control& bare = *s.get("no_font").children()[0];
  EXPECT_EQ(bare.child("label"), nullptr);
  EXPECT_EQ(bare.child("icon"), nullptr);
  Control& full = *s.get("full").children()[0];
  EXPECT_NE(full.child("label"), nullptr);
  EXPECT_NE(full.child("icon"), nullptr);
  EXPECT_EQ(s.runtime().eval(s.get("full"), state_var("fill_color")), Value(COLOR.RED));
}

}  // namespace
}  // namespace ui

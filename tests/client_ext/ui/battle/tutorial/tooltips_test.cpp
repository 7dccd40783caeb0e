// The tutorial overlay's tool tips over the battle HUD's touch controls, on the data of
// tests/scenarios/battle_tutorial_tooltips.json: a 1280 x 720 phone with safe-area insets of 44
// points left and right and 20 at the bottom, the HUD root with its touch layer, the overlay on
// top with every flag off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/tutorial/tutorial_overlay.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/tutorial/overlay_session.hpp"

namespace ui::battle::tutorial {
namespace {

using tutorial_test::OverlaySession;

struct Tip {
  const char* name;
  const char* flag;
  const char* touch;  // the HUD control it points at; "" for a finger tip
  bool highlight, arrow;
  double hcenter, bottom;
};

constexpr Tip kTips[] = {
    {"move_tip", "move_to_point.show_move_tips", "", true, true, 50, 15},
    {"sprint_tip", "move_to_point.show_move_tips", "", false, false, 50, 115},
    {"look_tip", "move_to_point.show_look_tips", "", false, true, 0, 15},
    {"hip_fire_tip", "shooting_hip_auto.show_kill_tip", "", false, true, 0, 15},
    {"reload_tip", "reloading.show_reload_tip", "reload", true, true, -40, 15},
    {"aim_tip", "shooting_ads_auto.show_kill_tip", "aim", true, true, -70, 15},
    {"fire_left_tip", "shooting_ads_manual.show_kill_tip", "fire_left", true, true, 120, 15},
    {"fire_right_tip", "shooting_ads_manual.show_kill_tip", "fire_right", true, true, -60, 15},
    {"ability_tip", "ability_damage.show_how_to_tip", "ability", true, true, 0, 15},
    {"ability_fast_tip", "ability_damage.show_how_to_fast_tip", "ability", true, true, 0, 15},
};

bool is_finger(const Tip& t) {
  return std::string_view(t.name) == "look_tip" || std::string_view(t.name) == "hip_fire_tip";
}

class Tooltips : public ::testing::Test {
 protected:
  Tooltips() : o("battle_tutorial_tooltips.json") {}
  std::string tip(const Tip& t, std::string_view part = {}) {
    return "controls_tooltips/" + std::string(t.name) + (part.empty() ? "" : "/") +
           std::string(part);
  }
  // The HUD control of a layout id, in the touch layer.
  layout::Rect touch(std::string_view id) { return o.must(id); }
  OverlaySession o;
};

TEST_F(Tooltips, TheLayerIsTheScreenLessTheSafeArea) {
  EXPECT_EQ(o.must("controls_tooltips"), (layout::Rect{44, 0, 1280 - 88, 700}));
}

TEST_F(Tooltips, AHolderCoversItsHudControlExactly) {
  for (const Tip& t : kTips) {
    if (!*t.touch) continue;
    o.on(t.flag);
    EXPECT_EQ(o.must(tip(t)), touch(t.touch)) << t.name;
    o.off(t.flag);
  }
  // The joypad stands 100 points in from the left and the bottom, 200 points square.
  o.on("move_to_point.show_move_tips");
  EXPECT_EQ(o.must("controls_tooltips/move_tip"), (layout::Rect{144, 400, 200, 200}));
  EXPECT_EQ(o.must("controls_tooltips/sprint_tip"), (layout::Rect{144, 400, 200, 200}));
}

TEST_F(Tooltips, AHolderFollowsItsControlWhenTheLayoutChanges) {
  o.on("reloading.show_reload_tip");
  o.s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.reload.position",
          parse_json("[300, 120]"));
  o.s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.reload.size",
          parse_json("[90, 110]"));
  o.s.frame(1.0 / 60);
  const layout::Rect moved = touch("reload");
  EXPECT_EQ(moved, (layout::Rect{1236 - 300 - 90, 700 - 120 - 110, 90, 110}));
  EXPECT_EQ(o.must("controls_tooltips/reload_tip"), moved);
  const layout::Rect highlight = o.must("reload_tip/highlight");
  EXPECT_EQ(highlight, (layout::Rect{moved.x - 45, moved.y - 55, 180, 220}));
}

TEST_F(Tooltips, BubblesArrowsAndHighlightsStandAsTheTableSays) {
  for (const Tip& t : kTips) {
    o.on(t.flag);
    const layout::Rect holder = o.must(tip(t));
    const layout::Rect bubble = o.must(tip(t, "tooltip"));
    EXPECT_EQ(bubble.w, 350) << t.name;
    EXPECT_EQ(bubble.h, 75) << t.name;
    EXPECT_EQ(bubble.y + bubble.h, holder.y - t.bottom) << t.name;
    EXPECT_DOUBLE_EQ(bubble.x + bubble.w / 2, holder.x + holder.w / 2 + t.hcenter) << t.name;
    // The arrow hangs from 2 points above the bubble's bottom, over the middle of the control.
    if (t.arrow) {
      const layout::Rect arrow = o.must(tip(t, "tooltip/arrow"));
      EXPECT_EQ(arrow.y, bubble.y + bubble.h - 2) << t.name;
      EXPECT_DOUBLE_EQ(arrow.x + arrow.w / 2, holder.x + holder.w / 2) << t.name;
    } else {
      EXPECT_EQ(o.s.find(tip(t, "tooltip/arrow")), nullptr) << t.name;
    }
    if (t.highlight) {
      const layout::Rect h = o.must(tip(t, "highlight"));
      EXPECT_EQ(h, (layout::Rect{holder.x - holder.w / 2, holder.y - holder.h / 2, 2 * holder.w,
                                 2 * holder.h}))
          << t.name;
    } else {
      EXPECT_EQ(o.s.find(tip(t, "highlight")), nullptr) << t.name;
    }
    // The finger stands 150 points from the layer's right edge and 50 above its bottom.
    if (is_finger(t)) {
      EXPECT_EQ(holder.x + holder.w, 1236 - 150) << t.name;
      EXPECT_EQ(holder.y + holder.h, 700 - 50) << t.name;
    }
    o.off(t.flag);
  }
}

TEST_F(Tooltips, TipsSharingAPlaceStackInTableOrder) {
  o.on("ability_damage.show_how_to_tip");
  o.on("ability_damage.show_how_to_fast_tip");
  EXPECT_EQ(o.must("ability_tip/tooltip"), o.must("ability_fast_tip/tooltip"));
  o.on("move_to_point.show_look_tips");
  o.on("shooting_hip_auto.show_kill_tip");
  EXPECT_EQ(o.must("controls_tooltips/look_tip"), o.must("controls_tooltips/hip_fire_tip"));
  // Later in the layer is drawn later, over the earlier one.
  std::vector<std::string> order;
  for (const auto& kid : o.s.get("controls_tooltips").children()) order.push_back(kid->name());
  const auto at = [&](std::string_view n) { return std::find(order.begin(), order.end(), n); };
  EXPECT_LT(at("ability_tip"), at("ability_fast_tip"));
  EXPECT_LT(at("look_tip"), at("hip_fire_tip"));
}

TEST_F(Tooltips, ATipWhoseFlagIsOffDrawsNothing) {
  const Value off = o.s.draw("controls_tooltips");
  EXPECT_TRUE(off.get("items").record().positional().empty()) << to_json(off);
  o.on("reloading.show_reload_tip");
  std::vector<std::string> sprites;
  for (const Value& item :
       o.s.draw("controls_tooltips/reload_tip").get("items").record().positional())
    sprites.push_back(item.get("sprite").is_text() ? std::string(item.get("sprite").text())
                                                   : "text");
  EXPECT_EQ(sprites, (std::vector<std::string>{
                         "/client_ext/sprites/battle/tutorial/control_cursor.sprite",
                         "/client_ext/sprites/battle/tutorial/tooltip_arrow.sprite",
                         "/client_ext/sprites/battle/tutorial/tooltip.sprite", "text"}));
}

TEST_F(Tooltips, ATapOnATipReachesTheControlBeneath) {
  for (const Tip& t : kTips) o.on(t.flag);
  o.s.take_output();
  o.s.click(o.s.get("reload"));
  const std::vector<std::string> sent = o.sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_NE(sent.front().find(R"("action":"reload")"), std::string::npos) << sent.front();
  // On a bubble too: the HUD beneath takes it, the overlay sends nothing.
  const layout::Rect bubble = o.must("reload_tip/tooltip");
  o.s.click(Vec2{bubble.x + bubble.w / 2, bubble.y + bubble.h / 2});
  for (const std::string& line : o.sent())
    EXPECT_EQ(line.find("battle_tutorial_user_interaction"), std::string::npos) << line;
}

// Keys too: the overlay takes none until a dialog shows, and a dialog without its continue
// button swallows them.
TEST_F(Tooltips, EscReachesTheHudBeneathUnlessADialogShows) {
  const std::string service =
      R"({"flow_event":{"name":"battle.service","target":"owner","state":"HUD"}})";
  for (const Tip& t : kTips) o.on(t.flag);
  o.s.key("Esc");
  EXPECT_EQ(o.sent(), std::vector<std::string>{service});
  o.on("shooting_ads_manual.show_select_mode");
  o.s.key("Esc");
  EXPECT_TRUE(o.sent().empty());
  o.on("ability_damage.show_introduce");
  o.s.key("Esc");
  EXPECT_EQ(o.sent(), std::vector<std::string>{tutorial_test::kDismissed});
  o.off("ability_damage.show_introduce");
  o.off("shooting_ads_manual.show_select_mode");
  o.s.key("Esc");
  EXPECT_EQ(o.sent(), std::vector<std::string>{service});
}

}  // namespace
}  // namespace ui::battle::tutorial

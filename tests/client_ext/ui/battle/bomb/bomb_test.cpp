// The bomb mode over the HUD host: the bomb's hint, the zones fading by distance, the plant and
// defuse bars and the three banners.
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/bomb/bomb_marker.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle_test::at;

class Bomb : public ::testing::Test, public battle_test::BattleSession {
 protected:
  // Each translation is set to "T:" plus its key, so an expected text names the key that was
  // looked up. The info fields get their idle values before the screen opens, so it starts with no
  // banner and no bar showing.
  void SetUp() override {
    for (const char* key :
         {"bomb_marker_defend", "bomb_marker_pick_up", "bomb_marker_defuse", "error",
          "bomb_rules_plant", "bomb_rules_defuse", "bomb_notification_picked_up_by_you",
          "bomb_notification_picked_up_by_teammates", "bomb_notification_planted",
          "bomb_notification_defused"})
      session.set(std::string("translations.") + key, Value(std::string("T:") + key));
    info("bomb_hint", BombInfoHintType.NONE);
    info("bomb_picked_up_notification", BombPickedUpNotificationType.NONE);
    info("bomb_action_notification", BombActionNotificationType.NONE);
    info("planting", false);
    info("defusing", false);
    open();
  }
  // Writes a field of the world's single bomb component by its path, so no entity id is needed,
  // unlike set().
  void info(std::string_view field, const Value& v) {
    session.set("worlds.BattleWorld.BombInfoSingleComponent." + std::string(field), v);
  }
  // The zone lies straight ahead, so z is also its distance from the view's origin.
  EntityId zone(double z, bool attack = true) {
    return add("BombZoneMarkerComponent", {{"show", true},
                                           {"source_transform", at(0, 0, z)},
                                           {"attack", attack},
                                           {"zone_name", "A"}});
  }
};

TEST_F(Bomb, TheHintSaysWhatToDoWithTheBombAndErrorForAnyOtherValue) {
  const EntityId id = add(
      "BombMarkerComponent",
      {{"show", true}, {"source_transform", at(0, 0, 10)}, {"hint", BombMarkerHintType.DEFEND}});
  struct Case {
    Value hint;
    std::string text;
  };
  // NONE and the unknown value 7 both fall through to the error text. One entity goes through all
  // the cases, so each text has to replace the one before it.
  for (const Case& c : {Case{BombMarkerHintType.DEFEND, "T:bomb_marker_defend"},
                        Case{BombMarkerHintType.PICK_UP, "T:bomb_marker_pick_up"},
                        Case{BombMarkerHintType.DEFUSE, "T:bomb_marker_defuse"},
                        Case{BombMarkerHintType.NONE, "T:error"}, Case{Value(7), "T:error"}}) {
    set(id, "BombMarkerComponent", "hint", c.hint);
    EXPECT_EQ(text(get("bomb_hint")), c.text);
  }
  set(id, "BombMarkerComponent", "show", false);
  EXPECT_FALSE(get("bomb_marker").visible());
}

TEST_F(Bomb, AnOffScreenBombStaysAtTheEdgeInsideTheSafeArea) {
  add("BombMarkerComponent", {{"show", true},
                              {"source_transform", at(-100, 0, 10)},
                              {"hint", BombMarkerHintType.PICK_UP}});
  // 40-point safe inset at the left, no border indent.
  EXPECT_DOUBLE_EQ(must_rect(get("bomb_marker")).x, 40);
  // The disc still shows while the bomb itself is out of view.
  EXPECT_TRUE(get("bomb_disc").visible());
}

TEST_F(Bomb, ZonesFadeInBetweenFifteenAndTwentyFiveUnits) {
  struct Case {
    double z, alpha;
  };
  const EntityId id = zone(10);
  // The fade runs as (z - 15) / 10, held between 0 and 1: 20 gives 0.5, while 10 stays at 0 and 40
  // stays at 1.
  for (const Case& c : {Case{10, 0}, Case{15, 0}, Case{20, 0.5}, Case{25, 1}, Case{40, 1}}) {
    set(id, "BombZoneMarkerComponent", "source_transform", at(0, 0, c.z));
    const auto square = color(get("zone_square"));
    // A fully faded zone is still drawn, with alpha 0, so color() must return a value even at z =
    // 10.
    ASSERT_TRUE(square);
    // The fade multiplies the alpha that the square's colour already has, so at z = 20 the square
    // has half of that alpha. The name starts from full alpha and shows the fade directly.
    EXPECT_NEAR(square->a, c.alpha * Color::rgba(0xE6170DE6).a, 1e-6) << c.z;
    EXPECT_NEAR(color(get("zone_name"))->a, c.alpha, 1e-6) << c.z;
  }
  // The loop left the zone at z = 40, where the fade is 1 and the colours can be compared exactly.
  EXPECT_EQ(color(get("zone_square")), Color::rgba(0xE6170DE6));
  EXPECT_EQ(color(get("zone_name")), COLOR.WHITE);
  set(id, "BombZoneMarkerComponent", "attack", false);
  // The attack flag picks the square's colour; it can change while the zone is shown.
  EXPECT_EQ(color(get("zone_square")), Color::rgba(0x298FEBE6));
  set(id, "BombZoneMarkerComponent", "show", false);
  // At this distance the fade is 1, so it is the show flag that hides the zone.
  EXPECT_FALSE(get("bomb_zone").visible()) << "hidden however far";
}

TEST_F(Bomb, PlantingAndDefusingBarsStackWithDefusingOnTop) {
  info("planting", true);
  info("bomb_planting_progress", 0.5);
  EXPECT_TRUE(get("planting_bar").visible());
  EXPECT_FALSE(get("defusing_bar").visible());
  // Both bars hold a background and a fill of the same names, so the path starts at the bar that
  // is meant. Half of the 70-point bar is 35.
  EXPECT_DOUBLE_EQ(must_rect(get("planting_bar/bomb_action_progress_bg/bomb_action_progress")).w,
                   35);
  // 80 points above the centre of the safe-area group.
  const layout::Rect bar = must_rect(get("bomb_action_progress_bg"));
  EXPECT_DOUBLE_EQ(bar.y + bar.h / 2, 360 - 80);
  EXPECT_DOUBLE_EQ(bar.w, 70);

  info("defusing", true);
  info("bomb_defusing_progress", 0.25);
  // Starting to defuse does not hide the planting bar; each follows its own flag.
  EXPECT_TRUE(get("planting_bar").visible());
  EXPECT_TRUE(get("defusing_bar").visible());
  // A quarter of 70 points, while the planting progress stays at 0.5: each bar reads its own
  // field.
  EXPECT_DOUBLE_EQ(must_rect(get("defusing_bar/bomb_action_progress_bg/bomb_action_progress")).w,
                   17.5);
  // Equal rectangles mean that one bar lies exactly over the other, not beside or below it.
  EXPECT_EQ(must_rect(get("defusing_bar")), must_rect(get("planting_bar")));
}

TEST_F(Bomb, BannersShowWhileTheirFieldIsNotNone) {
  struct Case {
    std::string field;
    Value value;
    std::string banner, text;
  };
  const Case cases[] = {
      {"bomb_hint", BombInfoHintType.PLANT, "bomb_rules_hint", "T:bomb_rules_plant"},
      {"bomb_hint", BombInfoHintType.DEFUSE, "bomb_rules_hint", "T:bomb_rules_defuse"},
      {"bomb_hint", Value(9), "bomb_rules_hint", "T:error"},
      {"bomb_picked_up_notification", BombPickedUpNotificationType.BY_ME,
       "bomb_picked_up_notification", "T:bomb_notification_picked_up_by_you"},
      {"bomb_picked_up_notification", BombPickedUpNotificationType.BY_TEAMMATE,
       "bomb_picked_up_notification", "T:bomb_notification_picked_up_by_teammates"},
      {"bomb_action_notification", BombActionNotificationType.PLANTED,
       "bomb_planted_or_defused_notification", "T:bomb_notification_planted"},
      {"bomb_action_notification", BombActionNotificationType.DEFUSED,
       "bomb_planted_or_defused_notification", "T:bomb_notification_defused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Cases share banners, so this holds only because each case sets its field back to NONE at the
    // end.
    EXPECT_FALSE(get(c.banner).visible());
    info(c.field, c.value);
    ASSERT_TRUE(get(c.banner).visible());
    // The text control is named after its banner with "_text" added and lies directly under it.
    EXPECT_EQ(text(get(c.banner + "/" + c.banner + "_text")), c.text);
    // The three fields have separate enum types, so the field name decides which NONE puts the
    // banner away.
    info(c.field,
         Value(c.field == "bomb_hint"                  ? BombInfoHintType.NONE
               : c.field == "bomb_action_notification" ? BombActionNotificationType.NONE
                                                       : BombPickedUpNotificationType.NONE));
  }
  info("bomb_hint", BombInfoHintType.PLANT);
  const layout::Rect rules = must_rect(get("bomb_rules_hint"));
  // The middle of the banner is 80 points above the screen's middle and its height is 100, so its
  // top is at 360 - 80 - 50 = 230. Its left edge is at (1280 - 400) / 2 = 440.
  EXPECT_EQ(rules, (layout::Rect{440, 360 - 80 - 50, 400, 100})) << "from the full screen";
  info("bomb_picked_up_notification", BombPickedUpNotificationType.BY_ME);
  // This one is centred 200 points above the middle, which puts its top at 110. The rules hint is
  // still on, so both banners can show at once.
  EXPECT_DOUBLE_EQ(must_rect(get("bomb_picked_up_notification")).y, 360 - 200 - 50);
}

// The banner's pale background does not fade its text: the text is drawn opaque black.
TEST_F(Bomb, ABannerTextIsDrawnInItsOwnColourOverThePaleBackground) {
  info("bomb_hint", BombInfoHintType.PLANT);
  EXPECT_EQ(color(get("bomb_rules_hint/bomb_rules_hint_text")), COLOR.BLACK);
  // The background is a child control of its own beside the text, so its low alpha stays with it.
  // It covers the banner's whole rectangle.
  EXPECT_EQ(color(get("bomb_rules_hint/background")), COLOR.WHITE_ALPHA_02);
  EXPECT_EQ(must_rect(get("bomb_rules_hint/background")), must_rect(get("bomb_rules_hint")));
}

}  // namespace
}  // namespace ui

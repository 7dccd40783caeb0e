#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/damage_notifications/overlay.hpp"
#include "runtime/hud/hud.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;

constexpr std::string_view kOverlay = "damage_notifications";

struct DamageNumbers : HudSession {
  DamageNumbers() { open_in_host(battle::damage_notifications::OVERLAY_KEY); }
  void hit(Record fields) {
    Record all{{"avatar_position", list(0, 1, 10)},
               {"hit_position", list(0, 1.6, 10)},
               {"message_str", "25"},
               {"hit_type", "body"},
               {"cross_scale", 1},
               {"sort_index", 0}};
    all.merge(fields);
    post("DamageNotificationEvent", std::move(all));
  }
  std::vector<Control*> numbers() { return children(kOverlay); }
  // What the last notification draws: its visible icons in order, then its text's colour and
  // font size.
  std::string drawn() {
    const Value d = session.draw(kOverlay);
    std::string out;
    const auto& items = d.get("items").record().positional();
    for (const Value& item : items) {
      if (item.get("kind") == Value("Text"))
        out += item.get("text").text() + " " + item.get("color").text() + " " +
               to_json(item.get("font_size"));
      else
        out += item.get("control").text() + " " + item.get("color").text() + ", ";
    }
    return out;
  }
};

TEST(DamageNotifications, HitTypeChoosesColourAndFontIconsShowByTheirFlags) {
  struct Case {
    const char* what;
    Record fields;
    std::string drawn;
  } cases[] = {
      {"head", {{"hit_type", "head"}}, "25 #ffff00ff 25"},
      {"helmet", {{"hit_type", "helmet"}}, "25 #ffffffff 25"},
      {"body", {{"hit_type", "body"}}, "25 #ffff00ff 17"},
      {"vest", {{"hit_type", "vest"}}, "25 #ffffffff 17"},
      {"a destroyed helmet",
       {{"hit_type", "head"}, {"destroyed_helmet", true}},
       "helmet #ffffffff, 25 #ffff00ff 25"},
      {"a destroyed vest", {{"destroyed_vest", true}}, "vest #ffffffff, 25 #ffff00ff 17"},
      {"both, helmet first",
       {{"destroyed_vest", true}, {"destroyed_helmet", true}},
       "helmet #ffffffff, vest #ffffffff, 25 #ffff00ff 17"},
      {"high voltage on armour",
       {{"hit_type", "vest"}, {"high_voltage", true}},
       "high_voltage #66cce5ff, 25 #ffffffff 17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageNumbers d;
    d.hit(c.fields);
    d.frame(0);
    ASSERT_EQ(d.numbers().size(), 1u);
    EXPECT_EQ(d.drawn(), c.drawn);
  }
}

// The marker fades the whole number out at the end of its life; icons keep their own hue and
// take only its alpha.
TEST(DamageNotifications, TheNumberFadesAndIsGivenBackAtTheEndOfItsLife) {
  DamageNumbers d;
  d.hit({{"hit_type", "head"}, {"destroyed_helmet", true}});
  d.frame(0.7);
  EXPECT_EQ(d.drawn(), "helmet #ffffffbf, 25 #ffff00bf 25");
  d.frame(0.3);
  EXPECT_TRUE(d.numbers().empty());
}

// The equipment-destroyed flag of the marker: a killing hit alone sets it.
TEST(DamageNotifications, AKillingHitCountsAsEquipmentDestroyed) {
  struct Case {
    Record fields;
    double scale;
  } cases[] = {
      {{}, 1},
      {{{"is_vital_damage", true}}, hud::kEquipmentPopScale},
      {{{"destroyed_vest", true}}, hud::kEquipmentPopScale},
  };
  for (const Case& c : cases) {
    DamageNumbers d;
    d.hit(c.fields);
    d.frame(0);
    const auto look = hud::damage_look(d.session.runtime(), *d.numbers().at(0));
    ASSERT_TRUE(look);
    EXPECT_DOUBLE_EQ(look->scale, c.scale) << to_json(Value(c.fields));
  }
}

// The number stands over the projected hit point, rises over its life and drifts away from the
// avatar; a second number of one shot (sort index 1) stands above the first; a hit behind the
// camera shows nowhere on the screen.
TEST(DamageNotifications, TheNumberRisesFromTheProjectedHitPoint) {
  struct Case {
    const char* what;
    Record fields;
    double seconds;
    double x, y;  // the number's centre
  } cases[] = {
      // The default camera: at the origin, looking along +z, 90 degrees across 1280 points.
      {"as it comes", {}, 0, 640, 360 - 0.16 * 640},
      {"half way", {}, 0.5, 640, 360 - 0.16 * 640 - hud::kDamageRise / 2},
      {"away from an avatar on the left",
       {{"avatar_position", list(-1, 1, 10)}},
       0.5,
       640 + hud::kDamageDrift / 2,
       360 - 0.16 * 640 - hud::kDamageRise / 2},
      {"second of its shot", {{"sort_index", 1}}, 0, 640, 360 - 0.16 * 640 - hud::kSortSpacing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DamageNumbers d;
    d.hit(c.fields);
    d.frame(c.seconds);
    const auto r = d.rect(*d.numbers().at(0));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x + r->w / 2, c.x, 1e-6);
    EXPECT_NEAR(r->y + r->h / 2, c.y, 1e-6);
  }
  DamageNumbers behind;
  behind.hit({{"hit_position", list(0, 1, -10)}});
  behind.frame(0);
  const auto r = behind.rect(*behind.numbers().at(0));
  ASSERT_TRUE(r);
  EXPECT_LT(r->x + r->w, 0);
}

TEST(DamageNotifications, EveryHitShowsTenFromThePoolFirst) {
  DamageNumbers d;
  Control& overlay = d.session.get(kOverlay);
  EXPECT_EQ(HudSession::spares(overlay), 10u);
  for (int k = 0; k < 20; ++k) d.hit({{"message_str", std::to_string(k)}});
  d.frame(0);
  EXPECT_EQ(d.numbers().size(), 20u);
  EXPECT_EQ(HudSession::spares(overlay), 0u);
  d.frame(hud::kDamageMarkerLifetime);
  EXPECT_TRUE(d.numbers().empty());
  EXPECT_EQ(HudSession::spares(overlay), 20u);
  // The pool serves the next burst.
  for (int k = 0; k < 20; ++k) d.hit({});
  EXPECT_EQ(d.numbers().size(), 20u);
  EXPECT_EQ(HudSession::spares(overlay), 0u);
}

// A burst of 200 hits in one frame: all show, and all are gone one lifetime later.
TEST(DamageNotifications, ABurstEndsWithinTheMarkersLifetime) {
  DamageNumbers d;
  for (int k = 0; k < 200; ++k) d.hit({{"sort_index", k % 4}});
  d.frame(0);
  EXPECT_EQ(d.numbers().size(), 200u);
  d.frame(hud::kDamageMarkerLifetime / 2);
  EXPECT_EQ(d.numbers().size(), 200u);
  d.frame(hud::kDamageMarkerLifetime / 2);
  EXPECT_TRUE(d.numbers().empty());
}

}  // namespace
}  // namespace ui

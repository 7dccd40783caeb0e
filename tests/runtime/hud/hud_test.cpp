// The battle HUD's world-linked facilities on laid-out screens: the hit direction marker's turn
// with the view, the damage marker's life under an event repeater, and the achievement picture.
#include "runtime/hud/hud.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {
namespace {

constexpr double pi = std::numbers::pi;

constexpr std::string_view kNumber = "tests.hud.number";

// A point at the screen centre, turned toward the hit, holding a 20 x 20 tip 100 points out
// along its angle-0 direction.
Node pointer(std::string_view name, const Value& azimuth, bool update) {
  return control()({
      {"name", name},
      Size({{"fixed", 0}}),
      Anchor({{"center", 0}}),
      HitDirectionMarker({{"azimuth", azimuth}, {"update_angle", update}}),
      control()({{"name", "tip"}, Size({{"fixed", 20}}), Anchor({{"left", 90}, {"vcenter", 0}})}),
  });
}

const PrototypeRegistration number_registration{
    kNumber, [] {
      return control()({
          {"name", "number"},
          Size({{"fixed", 10}}),
          DamageMarker({{"initial_hit_position", bind("hit")}}),
      });
    }};

class HudFacilities : public ::testing::Test {
 protected:
  Control& open(const Node& tree) {
    Control& c = session.client().open(tree, "tests.hud.screen", "Battle");
    session.frame(0);
    return c;
  }
  Control& overlay(std::string_view key, double max_children) {
    return open(control()({
        {"name", "overlay"},
        Anchor({{"fill", 0}}),
        EventRepeater({{"event_type", "HitEvent"},
                       {"prototype_key", key},
                       {"max_children", max_children},
                       {"recycle_controls", true}}),
    }));
  }
  void post(Record fields) {
    session.world_event("BattleWorld", "HitEvent", Value(std::move(fields)));
  }
  // The centre of a control on the screen, under its transform.
  Vec2 centre(Control& c) {
    const std::optional<Vec2> at = session.centre_of(c, "a look");
    if (!at) ADD_FAILURE() << "no rectangle for " << c.path();
    return at.value_or(Vec2{});
  }
  // Everything reported since the last look, as JSON lines.
  std::string said() {
    std::string out;
    for (const Value& line : session.take_output()) out += to_json(line) + "\n";
    return out;
  }
  void yaw(double degrees) { session.set("camera.yaw", Value(degrees)); }

  Session session;
};

TEST(HitDirection, ScreenAngleFromAzimuthAndViewYaw) {
  struct Case {
    double azimuth, yaw, angle;
  } cases[] = {
      {0, 0, -pi / 2},         // ahead: up
      {90, 0, 0},              // right
      {180, 0, pi / 2},        // behind: down
      {270, 0, pi},            // left
      {-90, 0, pi},            // left, written the other way
      {90, 90, -pi / 2},       // the view turned toward it: ahead
      {30, 400, -5 * pi / 9},  // a yaw past a full turn
  };
  for (const Case& c : cases)
    EXPECT_NEAR(hud::screen_angle(c.azimuth, c.yaw), c.angle, 1e-12)
        << c.azimuth << " at yaw " << c.yaw;
}

// The tip of a pointer for a hit from the right lies right of the centre; as the view turns
// toward the hit, a following pointer turns up while a fixed one keeps its turn until the next
// azimuth comes.
TEST_F(HudFacilities, APointerTurnsTowardTheHitAndFollowsTheView) {
  session.set("view_models.hit_view.azimuth", Value(90));
  Control& root = open(control()({
      {"name", "root"},
      Anchor({{"fill", 0}}),
      DBJavaScriptContext({{"name", "hit"}, {"model_name", "hit_view"}}),
      pointer("following", bind("hit.azimuth"), true),
      pointer("fixed", bind("hit.azimuth"), false),
  }));
  Control& following = *root.children()[0]->children()[0];
  Control& fixed = *root.children()[1]->children()[0];
  EXPECT_EQ(centre(following), (Vec2{740, 360}));
  EXPECT_EQ(centre(fixed), (Vec2{740, 360}));
  yaw(90);
  EXPECT_NEAR(centre(following).x, 640, 1e-9);
  EXPECT_NEAR(centre(following).y, 260, 1e-9);
  EXPECT_EQ(centre(fixed), (Vec2{740, 360}));
  session.set("view_models.hit_view.azimuth", Value(180));
  EXPECT_NEAR(centre(fixed).x, 740, 1e-9);
  EXPECT_NEAR(centre(fixed).y, 360, 1e-9);
  session.set("view_models.hit_view.azimuth", Value("north"));
  EXPECT_NEAR(centre(fixed).y, 360, 1e-9) << "a bad azimuth keeps the last turn";
  EXPECT_NE(said().find("not a number"), std::string::npos);
}

// A damage number lives its lifetime from the event it took: a new event taking it over starts
// its life and its place again.
TEST_F(HudFacilities, ADamageNumberLivesItsLifetimeFromItsLatestEvent) {
  Control& o = overlay(kNumber, 1);
  post({{"hit", list(0, 0, 10)}});
  session.frame(0);
  ASSERT_EQ(o.children().size(), 1u);
  EXPECT_EQ(centre(*o.children()[0]), (Vec2{640, 360}));
  session.frame(0.5);
  post({{"hit", list(1, 0, 10)}});
  session.frame(0.9);
  ASSERT_EQ(o.children().size(), 1u);
  EXPECT_NEAR(centre(*o.children()[0]).x, 704, 1e-9);
  EXPECT_NEAR(centre(*o.children()[0]).y, 360 - hud::kDamageRise * 0.9, 1e-9);
  session.frame(0.1);
  EXPECT_TRUE(o.children().empty());
}

TEST_F(HudFacilities, ADamageNumberWithoutAReadablePositionIsPutOffTheScreen) {
  Control& o = overlay(kNumber, 1);
  post({{"hit", "here"}});
  session.frame(0);
  ASSERT_EQ(o.children().size(), 1u);
  EXPECT_LT(centre(*o.children()[0]).x, 0);
  EXPECT_NE(said().find("list of three numbers"), std::string::npos);
}

TEST(AchievementPicture, NamesASpriteInTheAchievementsFolderOnly) {
  struct Case {
    Value type;
    const char* path;
  } cases[] = {
      {Value("double_kill"), "/client_ext/sprites/battle/achievements/double_kill.sprite"},
      {Value(7), "/client_ext/sprites/battle/achievements/7.sprite"},
      {Value("../../x"), "/client_ext/sprites/battle/achievements/______x.sprite"},
  };
  for (const Case& c : cases) EXPECT_EQ(hud::achievement_picture(c.type), c.path);
}

}  // namespace
}  // namespace ui

// Ping markers over the HUD host: where the pin, the point, the text and the confirmations stand
// on screen and held at each edge, their colours, the distance scale, and the appear animation
// replayed by a recycled marker.
#include "client_ext/ui/battle/ping_markers/marker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle_test::at;

class PingMarkers : public ::testing::Test, public battle_test::BattleSession {
 protected:
  void SetUp() override { open(); }

  EntityId ping(Value transform, double confirms = 0, std::string_view color = "me") {
    return add("PingUIMarkerComponent", {{"source_transform", transform},
                                         {"color_state", color},
                                         {"text", "Go"},
                                         {"confirm_count", confirms}});
  }
  Control& marker() { return *cells("ping_markers_overlay").front(); }
  Control& part(std::string_view name) { return get(marker(), name); }
  // After the appear animation.
  void settle() { session.frame(2); }
};

TEST_F(PingMarkers, StandOverThePointOnScreen) {
  ping(at(0, 0, 10), 3);
  settle();
  EXPECT_EQ(states(marker()), (std::vector<std::string>{"shown", "me", "on_screen"}));
  // The pin's bottom centre on the point (the screen centre), the point control 36 above it,
  // the text 15 above the point's bottom side, the confirmations 73 above the point.
  const layout::Rect pin = must_rect(part("pin"));
  EXPECT_DOUBLE_EQ(pin.x + pin.w / 2, 640);
  EXPECT_DOUBLE_EQ(pin.bottom(), 360);
  const layout::Rect point = must_rect(part("point"));
  EXPECT_DOUBLE_EQ(point.x + point.w / 2, 640);
  EXPECT_DOUBLE_EQ(point.bottom(), 360 - 36);
  const layout::Rect text = must_rect(part("text_origin"));
  EXPECT_DOUBLE_EQ(text.bottom(), point.bottom() - 15);
  EXPECT_DOUBLE_EQ(text.x + text.w / 2, 640);
  EXPECT_DOUBLE_EQ(must_rect(part("confirmations")).bottom(), 360 - 73);
  EXPECT_EQ(Alignment.CENTER | Alignment.BOTTOM, items(part("text")).front().text.align);
}

// Ten world units away (scale 1), beyond each edge of a 1280 x 720 screen with 40-point safe
// insets at the left and right.
TEST_F(PingMarkers, ShrinkToTheDotAndTextHeldAtEachEdge) {
  struct Case {
    Value transform;
    std::string state;
    Vec2 point;  // where the point's centre is held
    EnumValue align;
  };
  const Case cases[] = {
      {at(0, 8, 6), "off_screen_top", {640, 0}, Alignment.CENTER | Alignment.TOP},
      {at(0, -8, 6), "off_screen_bottom", {640, 720}, Alignment.CENTER | Alignment.BOTTOM},
      {at(-8, 0, 6), "off_screen_left", {40, 360}, Alignment.LEFT | Alignment.MIDDLE},
      {at(8, 0, 6), "off_screen_right", {1240, 360}, Alignment.RIGHT | Alignment.MIDDLE},
  };
  const EntityId id = ping(at(0, 0, 10), 3);
  for (const Case& c : cases) {
    set(id, "PingUIMarkerComponent", "source_transform", c.transform);
    settle();
    SCOPED_TRACE(c.state);
    EXPECT_EQ(states(marker()).back(), c.state);
    EXPECT_FALSE(part("pin").visible());
    EXPECT_FALSE(part("confirmations").visible());
    const layout::Rect marker_rect = must_rect(marker());
    EXPECT_EQ((Vec2{marker_rect.x, marker_rect.y}), c.point);
    // The point sits on the held spot (offset 0): its bottom side there, centred across.
    const layout::Rect point = must_rect(part("point"));
    const layout::Rect text = must_rect(part("text_origin"));
    EXPECT_EQ(items(part("text")).front().text.align, c.align);
    if (c.state == "off_screen_left") {
      EXPECT_DOUBLE_EQ(text.x, point.x + 15);
      EXPECT_DOUBLE_EQ(text.y + text.h / 2, point.y + point.h / 2);
    } else if (c.state == "off_screen_right") {
      EXPECT_DOUBLE_EQ(text.right(), point.right() - 15);
      EXPECT_DOUBLE_EQ(text.y + text.h / 2, point.y + point.h / 2);
    } else if (c.state == "off_screen_top") {
      EXPECT_DOUBLE_EQ(text.y, point.y + 15);
      EXPECT_DOUBLE_EQ(text.x + text.w / 2, 640);
    } else {
      EXPECT_DOUBLE_EQ(text.bottom(), point.bottom() - 15);
      EXPECT_DOUBLE_EQ(point.bottom(), 720);
    }
  }
}

TEST_F(PingMarkers, ShowConfirmationsFromOneAndTheirNumberFromTwo) {
  const EntityId id = ping(at(0, 0, 10));
  struct Case {
    double count;
    bool icon, number;
  };
  for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{3, true, true}}) {
    set(id, "PingUIMarkerComponent", "confirm_count", c.count);
    SCOPED_TRACE(c.count);
    EXPECT_EQ(part("confirm_icon").visible(), c.icon);
    EXPECT_EQ(part("confirm_count").visible(), c.number);
    if (c.number) {
      EXPECT_EQ(text(part("confirm_count")), "3");
    }
  }
}

TEST_F(PingMarkers, TakeThePingersColourAndScaleByDistance) {
  struct Case {
    std::string color_state;
    Color color;
  };
  const EntityId id = ping(at(0, 0, 5));
  for (const Case& c : {Case{"me", Color::rgba(0xFFD800FF)},
                        Case{"squadmate", battle::S.KILLFEED.CELL.SQUADMATE_COLOR},
                        Case{"teammate", battle::S.KILLFEED.CELL.TEAMMATE_COLOR}}) {
    set(id, "PingUIMarkerComponent", "color_state", Value(c.color_state));
    settle();
    EXPECT_EQ(color(part("text")), c.color) << c.color_state;
    EXPECT_EQ(color(part("pin")), c.color) << c.color_state;
  }
  // 1.0 at 10 units or nearer, 0.5 at 50 or farther, halfway at 30.
  struct Far {
    double z, scale;
  };
  for (const Far& f : {Far{5, 1.0}, Far{30, 0.75}, Far{50, 0.5}, Far{80, 0.5}}) {
    set(id, "PingUIMarkerComponent", "source_transform", at(0, 0, f.z));
    settle();
    EXPECT_DOUBLE_EQ(must_rect(part("pin")).w, 64 * f.scale) << f.z;
  }
}

TEST_F(PingMarkers, DropInAndReplayTheAppearAnimationWhenRecycled) {
  // Preloaded markers play on creation too; count from here.
  const std::size_t before = plays("hidden", "shown");
  const EntityId first = ping(at(0, 0, 10));
  EXPECT_EQ(plays("hidden", "shown"), before + 1) << "a preloaded marker plays as it takes a ping";
  // At the start the pin is twice its size and transparent, the text 40 points off.
  const layout::Rect start = must_rect(part("pin"));
  EXPECT_DOUBLE_EQ(start.w, 128);
  EXPECT_DOUBLE_EQ(color(part("pin"))->a, 0);
  settle();
  EXPECT_DOUBLE_EQ(must_rect(part("pin")).w, 64);
  EXPECT_DOUBLE_EQ(color(part("pin"))->a, 1);
  EXPECT_DOUBLE_EQ(color(part("ring"))->a, 0) << "at rest the ring is invisible";

  const InstanceId reused = marker().id();
  remove(first);
  ping(at(1, 0, 10), 0, "teammate");
  ASSERT_EQ(marker().id(), reused);
  EXPECT_EQ(plays("hidden", "shown"), before + 2);
  EXPECT_DOUBLE_EQ(color(part("pin"))->a, 0);
  EXPECT_NEAR(must_rect(part("pin")).w, 128, 0.5);
}

}  // namespace
}  // namespace ui

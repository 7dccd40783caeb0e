/*
 * Checks two overlays in the Main flow state: a cursor drawn from session data that lets taps
 * through, and a black cover that swallows clicks and the Back key. The cursor tests write the
 * three fields under kCursor and read back the colour, the rectangle and the tap target. The cover
 * test opens a button beneath first and expects its events not to arrive.
 */
#include "client_ext/ui/cursor/overlay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/keyart.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/input/input.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;

const std::string kCursor = std::string("worlds.Flow.") + std::string(UI_CURSOR_COMPONENT) + ".";

class CursorOverlay : public ::testing::Test {
 protected:
  CursorOverlay() {
    s.set(kCursor + "show_ui_cursor", Value(true));
    s.set(kCursor + "cursor_pressed", Value(false));
    s.set(kCursor + "cursor_position", Value(Vec2{200, 100}));
    s.client().flow().add_state("Main");
    s.open(CURSOR_OVERLAY_KEY, "Main");
    s.frame(0);
  }
  Value circle_color() { return s.runtime().eval(s.get("cursor"), state_var("circle_color")); }
  Session s;
};

TEST_F(CursorOverlay, FollowsTheCursorAndShowsItsPress) {
  EXPECT_TRUE(s.get("cursor").visible());
  EXPECT_EQ(circle_color(), Value(Color(0, 0.75, 1, 0.9)));
  shared_test::Laid laid(s);
  const layout::Rect at = laid.must("cursor");
  EXPECT_DOUBLE_EQ(at.w, 30);
  EXPECT_DOUBLE_EQ(at.h, 30);

  s.set(kCursor + "cursor_pressed", Value(true));
  EXPECT_EQ(circle_color(), Value(Color(0, 0.75, 1, 0.5))) << "at once, without a transition";
  EXPECT_EQ(shared_test::states(s, "cursor"), R"(["pressed"])");
  s.set(kCursor + "cursor_pressed", Value(false));
  EXPECT_EQ(circle_color(), Value(Color(0, 0.75, 1, 0.9)));

  s.set(kCursor + "cursor_position", Value(Vec2{500, 300}));
  laid.update();
  const layout::Rect moved = laid.must("cursor");
  // Differences are compared, not places, so the test holds whichever point of the circle sits on
  // the cursor: 500 - 200 = 300 and 300 - 100 = 200.
  EXPECT_DOUBLE_EQ(moved.x - at.x, 300);
  EXPECT_DOUBLE_EQ(moved.y - at.y, 200);
}

TEST_F(CursorOverlay, HiddenCursorDrawsNothingAndNoTapStops) {
  s.set(kCursor + "show_ui_cursor", Value(false));
  EXPECT_FALSE(s.get("cursor").visible());
  EXPECT_TRUE(shared_test::drawn(s).items.empty());
  for (bool show : {false, true}) {
    s.set(kCursor + "show_ui_cursor", Value(show));
    // The point is 15 from the cursor position on both axes, half the circle's size. No control
    // may claim it whether the cursor shows or not, or the overlay would eat taps meant for the
    // screen below.
    EXPECT_EQ(input::input(s.runtime()).target(Vec2{215, 115}), nullptr) << show;
  }
}

TEST(KeyArt, ABlackCoverThatSwallowsEverythingBeneath) {
  Session s;
  s.client().flow().add_state("Main");
  // The button fills the screen, asks for the focus and emits on both press and Back, so either
  // input would send a line if the cover let it through.
  s.client().open(button()({
                      {"name", "below"},
                      Size({{"fill", 1}}),
                      Focus({{"auto_focus", true}}),
                      kind_root("KeyboardInput")(),
                      EmitFlowEvent({{"name", "pressed"}}),
                      EmitBackFlowEvent({{"name", "back"}}),
                  }),
                  "tests.below", "Main");
  s.open(KEYART_KEY, "Main");
  s.frame(0);
  s.take_output();
  EXPECT_TRUE(s.get("keyart").visible());
  s.click(Vec2{640, 360});
  s.key("Back");
  EXPECT_EQ(sent(s), std::vector<std::string>{});

  const draw::DrawList drawn = shared_test::drawn(s);
  ASSERT_FALSE(drawn.items.empty());
  // The front of the list is painted first, so the black lies beneath what is drawn after it.
  EXPECT_EQ(drawn.items.front().color, COLOR.BLACK);
  EXPECT_EQ(s.get("prefab").find_component("PrefabInstance")->field("prefab"),
            Value(KEYART_PREFAB));
}

}  // namespace
}  // namespace ui

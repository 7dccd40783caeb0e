// Camera look drags and the virtual joystick, fed real pointer input on a laid-out screen.
#include <sstream>

#include "runtime/flow/driven.hpp"
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

// Turns the client's growing list of world actions into short texts and remembers how far it has
// read, so each step of a test compares just the actions it caused.
class LookAndJoystick : public InputTest {
 protected:
  // The world actions sent since the last call, one text each: "name" or "name digital" or
  // "name (x, y)".
  std::vector<std::string> sent() {
    const auto& all = client.world_actions();
    std::vector<std::string> out;
    for (std::size_t k = seen_; k < all.size(); ++k) {
      const WorldActionOut& a = all[k].action;
      std::ostringstream line;
      // The stream prints six significant digits by default, which hides rounding noise, and it
      // prints a negative zero as "-0". The expected texts below rely on both.
      line << a.action;
      if (a.digital) line << " " << *a.digital;
      if (a.analog_vector) line << " (" << a.analog_vector->x << ", " << a.analog_vector->y << ")";
      out.push_back(line.str());
    }
    // The position moves to the end on every call, so a bare sent() serves to throw away actions a
    // test does not care about.
    seen_ = all.size();
    return out;
  }
  // The centre of a control on screen, moves of driven parts included.
  Vec2 centre(const std::string& name) {
    const auto r = in().screen_rect(find(name));
    // A control without a rectangle ends the test with its name in the message, instead of the
    // empty optional being read.
    if (!r) throw std::runtime_error(name + " has no rectangle");
    return {r->x + r->w / 2, r->y + r->h / 2};
  }
  std::size_t seen_ = 0;
};

using Sent = std::vector<std::string>;

Node look_surface() {
  return control()({
      {"name", "surface"},
      Size({{"hfixed", 400}, {"vfixed", 300}}),
      kind_root("PointerInput")({{"accept_transparent", true}}),
      kind_root("CameraLookInput")({{"world_name", "BattleWorld"},
                                    {"look_action", "look"},
                                    {"hold_action", "hold"},
                                    {"end_action", "end"}}),
  });
}

TEST_F(LookAndJoystick, ADragTurnsTheCameraByItsMovesAlsoThroughATransparentButton) {
  open({look_surface(),
        probe("fire", 300, 100, 50, 50, {kind_root("PointerInput")({{"transparent", true}})}),
        probe("opaque", 0, 0, 100, 100)});
  // The first start lies on the bare surface, the second at the centre of "fire" (300 to 350
  // across, 100 to 150 down), whose transparent input lets the surface beneath turn the camera
  // too.
  for (const Vec2 start : {Vec2{200, 200}, Vec2{325, 125}}) {
    down(start.x, start.y);
    move(start.x + 10, start.y);
    move(start.x + 10, start.y - 4);
    frame();  // the moves came within this frame
    // No move has come since the last frame, so this one sends "hold". The lift then adds only
    // "end", as it happens where the last move stopped.
    frame();
    up(start.x + 10, start.y - 4);
    EXPECT_EQ(sent(), (Sent{"look (10, 0)", "look (0, -4)", "hold", "end"}))
        << "from " << start.x << ", " << start.y;
  }
  // Only the second start touches "fire", so it is heard once. It clicks because the lift at (335,
  // 121) is still on the button.
  EXPECT_EQ(heard(), (std::vector<std::string>{"fire:press", "fire:release", "fire:click"}));
  drag({50, 50}, {90, 90});
  EXPECT_EQ(sent(), Sent{}) << "an opaque control keeps its drag from the look surface";
}

TEST_F(LookAndJoystick, OneFingerTurnsTheCameraAtATime) {
  open({look_surface()});
  // Finger 1 is down first and owns the camera. The 10 points finger 2 moves and its earlier lift
  // send nothing, which leaves finger 1's 5 points and a single "end".
  in().pointer_down({100, 100}, 1);
  in().pointer_down({200, 100}, 2);
  in().pointer_move({210, 100}, 2);
  in().pointer_move({105, 100}, 1);
  in().pointer_up({210, 100}, 2);
  in().pointer_up({105, 100}, 1);
  EXPECT_EQ(sent(), (Sent{"look (5, 0)", "end"}));
}

// A look surface whose drag interception (the threshold in centimetres, 0.2 when absent: 12.6
// points at 160 points per inch) tells a drag from a tap of the button filling it.
Node intercepting_surface(const Record& interception = {}) {
  // The button is the last child and fills the surface, so it gets the touch first. The surface
  // can turn the camera only by taking the drag away from it.
  return control()({
      {"name", "surface"},
      Size({{"hfixed", 400}, {"vfixed", 300}}),
      kind_root("PointerInput")(),
      kind_root("CameraLookInput")({{"world_name", "BackgroundFxWorld"},
                                    {"look_action", "rotate"},
                                    {"end_action", "end_rotate"}}),
      kind_root("DragInterception")(interception),
      probe("tap", 0, 0, 400, 300),
  });
}

TEST_F(LookAndJoystick, ADragInterceptionTellsADragOfTheLookSurfaceFromATapOfItsButton) {
  open({intercepting_surface()});
  down(100, 100);
  move(105, 100);
  move(110, 102);  // still within the threshold
  frame();
  // The touch ends 10.2 points from where it began (10 across, 2 down), short of the 12.6 needed,
  // so the button keeps it and clicks.
  up(110, 102);
  EXPECT_EQ(sent(), Sent{}) << "a tap turns nothing";
  EXPECT_EQ(heard(), (std::vector<std::string>{"tap:press", "tap:release", "tap:click"}));

  down(100, 100);
  move(110, 100);
  move(120, 100);  // past it: the look surface takes the drag from the button
  frame();
  move(130, 95);
  frame();
  up(130, 95);
  // The move to 110 is held back. At 120 the way is 20 points, past 12.6, and goes out as one
  // turn; the move to (130, 95) then adds (10, -5).
  EXPECT_EQ(sent(), (Sent{"rotate (20, 0)", "rotate (10, -5)", "end_rotate"}))
      << "the first turn carries the whole way from where the touch went down";
  EXPECT_EQ(heard(), (std::vector<std::string>{"tap:press", "tap:release"}))
      << "the button lets go without a click";
}

TEST_F(LookAndJoystick, AnInterceptionTakesOnlyDragsInItsDirections) {
  // A threshold of 0.1 centimetres is about 6.3 points at 160 points per inch, so both drags below
  // are long enough and only their direction decides.
  open({intercepting_surface(
      {{"directions", DragDirection.LEFT | DragDirection.RIGHT}, {"threshold", 0.1}})});
  drag({100, 100}, {100, 200});
  EXPECT_EQ(sent(), Sent{});
  EXPECT_EQ(heard(), (std::vector<std::string>{"tap:press", "tap:release", "tap:click"}))
      << "an upright drag stays the button's";
  // Four steps of 20 points each: the first is already past the threshold, so no step is lost and
  // each sends its own turn.
  drag({100, 100}, {180, 100}, 4);
  EXPECT_EQ(sent(), (Sent{"rotate (20, 0)", "rotate (20, 0)", "rotate (20, 0)", "rotate (20, 0)",
                          "end_rotate"}));
  EXPECT_EQ(heard(), (std::vector<std::string>{"tap:press", "tap:release"}));
}

TEST_F(LookAndJoystick, ALookSurfaceWithAnInterceptionAndNoButtonWaitsForTheDragToo) {
  open({control()({
      {"name", "surface"},
      Size({{"fill", 1}}),
      kind_root("PointerInput")(),
      kind_root("CameraLookInput")({{"world_name", "BackgroundFxWorld"},
                                    {"look_action", "rotate"},
                                    {"end_action", "end_rotate"}}),
      kind_root("DragInterception")(),
  })});
  down(100, 100);
  move(104, 100);
  up(104, 100);
  // Four points are under the default threshold, so neither a turn nor an "end" is sent even
  // though no button competes for the touch.
  EXPECT_EQ(sent(), Sent{});
  drag({100, 100}, {140, 100}, 2);
  EXPECT_EQ(sent(), (Sent{"rotate (20, 0)", "rotate (20, 0)", "end_rotate"}));
}

// A 300-point holder with a 200-point visual at (50, 50): centre (200, 200), radius 100.
Record joystick(const Record& settings) {
  Record fields{
      {"world_name", "BattleWorld"}, {"move_action", "move"}, {"move_mode_action", "sprint"}};
  // Each test adds its own dead zone, lock or binding to the three fields all of them share.
  fields.merge(settings);
  return {
      {"name", "holder"},
      placed(50, 50, 300, 300),
      kind_root("PointerInput")(),
      kind_root("VirtualJoystick")(fields),
      control()({
          {"name", "joypad"},
          placed(50, 50, 200, 200),
          control()({{"name", "stick"}, Size({{"fixed", 20}}), Anchor({{"center", 0}})}),
          control()(
              {{"name", "sprint_arrow"}, Size({{"fill", 1}}), Visibility({{"visible", false}})}),
          control()({{"name", "lock_icon"}, Size({{"fixed", 40}}), Anchor({{"center", 0}})}),
      }),
  };
}

TEST_F(LookAndJoystick, TheJoystickPushesByTheTouchsOffsetAndMovesItsStick) {
  open({control()(joystick({{"dead_zone_radius", 10}, {"dead_sector_angle", 10}}))});
  struct Step {
    Vec2 at;
    const char* sent;
    Vec2 stick;
  };
  down(205, 200);
  EXPECT_EQ(sent(), Sent{"move (0, 0)"}) << "inside the dead zone";
  // The push is the offset from (200, 200) divided by the radius of 100, with up as positive: 60
  // points up give 0.6. At 300 points across it stops at 1 and the stick at the rim. The touch at
  // (230, 202) is about 4 degrees off the axis, inside the dead sector, so its 2 points down are
  // dropped.
  for (const Step& s :
       {Step{{250, 200}, "move (0.5, -0)", {250, 200}},
        Step{{200, 140}, "move (0, 0.6)", {200, 140}}, Step{{500, 200}, "move (1, -0)", {300, 200}},
        Step{{230, 202}, "move (0.3, -0)", {230, 200}},
        Step{{260, 260}, "move (0.6, -0.6)", {260, 260}}}) {
    move(s.at.x, s.at.y);
    const Sent got = sent();
    // Exactly one action per move is required before got[0] is read; an empty list would make that
    // read invalid.
    ASSERT_EQ(got.size(), 1u) << s.sent;
    const Vec2 stick = centre("stick");
    EXPECT_NEAR(stick.x, s.stick.x, 1e-9) << s.sent;
    EXPECT_NEAR(stick.y, s.stick.y, 1e-9) << s.sent;
    EXPECT_EQ(got[0], s.sent);
  }
  up(260, 260);
  // The lift sends a zero push, so the movement stops, and the stick returns to the centre.
  EXPECT_EQ(sent(), Sent{"move (0, 0)"});
  EXPECT_EQ(centre("stick").x, 200);
  EXPECT_FALSE(find("sprint_arrow").visible());
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

TEST_F(LookAndJoystick, HeldAheadBeyondTheLockRadiusTheSprintLocksAndRunsOnAfterTheLift) {
  open({control()(joystick({{"sprint_lock_radius", 80},
                            {"sprint_lock_sector_angle", 60},
                            {"sprint_locking_time", 0.5}}))});
  // The pad's centre is at 200 and the lock radius is 80, so the icon stands 80 points above it,
  // at 120.
  EXPECT_EQ(centre("lock_icon").y, 120) << "the lock icon stands at the lock radius";
  down(200, 200);
  move(220, 110);  // ahead, 13 degrees off
  // Drops the push sent by the move, so the next check sees only what the frame adds.
  sent();
  frame(0.3);
  EXPECT_EQ(sent(), Sent{}) << "not held long enough";
  // A move that stays in the lock zone does not restart the wait: 0.3 and 0.3 seconds add up to
  // 0.6, past the 0.5 required.
  move(215, 110);
  frame(0.3);
  EXPECT_EQ(sent(), (Sent{"move (0.15, 0.9)", "sprint 3"}));
  EXPECT_TRUE(find("sprint_arrow").visible());
  up(215, 110);
  EXPECT_EQ(sent(), Sent{}) << "a locked sprint runs on";
  EXPECT_TRUE(find("sprint_arrow").visible());
  down(200, 200);
  EXPECT_EQ(sent(), (Sent{"sprint 0", "move (0, 0)"})) << "a new touch takes the lock back";
  EXPECT_FALSE(find("sprint_arrow").visible());
  // The offset is 60 across and 50 up, a length of about 78, just under the lock radius of 80.
  // Even a full second there must not lock.
  move(260, 150);  // within the lock radius and 50 degrees off ahead: no lock
  frame(1);
  EXPECT_EQ(sent(), Sent{"move (0.6, 0.5)"});
  up(260, 150);
  sent();
}

TEST_F(LookAndJoystick, SettingsTakeEffectAtOnceAndMissingPartsAreNamed) {
  client.data().view_model("pad").set("lock", Value(50.0));
  open({DBJavaScriptContext({{"name", "pad"}, {"model_name", "pad"}}),
        control()(joystick({{"sprint_lock_radius", bind("pad.lock")}}))});
  // With a lock radius of 50 the icon stands at 200 - 50 = 150; at 70 it moves up to 130.
  EXPECT_EQ(centre("lock_icon").y, 150);
  client.data().view_model("pad").set("lock", Value(70.0));
  settle();
  EXPECT_EQ(centre("lock_icon").y, 130) << "at once, without a frame";
  const auto report = input::joystick_report(rt(), find("holder"));
  ASSERT_TRUE(report);
  EXPECT_EQ(report->settings.sprint_lock_radius, 70);
  EXPECT_EQ(report->settings.sprint_radius, 0);

  open({control()({{"name", "bare"},
                   placed(0, 0, 100, 100),
                   kind_root("PointerInput")(),
                   kind_root("VirtualJoystick")(
                       {{"world_name", "BattleWorld"}, {"move_action", "move"}})})},
       "Other");
  // The control is 100 points wide, so its centre is (50, 50) and its radius 50. The touch is 30
  // points to the right, and 30 / 50 gives the push of 0.6.
  down(80, 50);
  frame();
  up(80, 50);
  EXPECT_EQ(sent(), (Sent{"move (0.6, -0)", "move (0, 0)"}))
      << "without a visual the joystick's own control is the pad";
  std::size_t named = 0;
  for (const std::string& d : diagnostics())
    if (d.find("no part \"stick\"") != std::string::npos) ++named;
  // The bare joystick has no "stick" to move. The press and the lift both go through it, yet the
  // missing part is reported once.
  EXPECT_EQ(named, 1u);
}

}  // namespace
}  // namespace ui::input_test

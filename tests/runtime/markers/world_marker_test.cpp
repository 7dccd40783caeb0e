// World markers on laid-out screens: the control at the projected point, held at the edge with
// its size, scaled and tinted by distance, its placement in scope for bindings, and following
// the camera, the screen and its transform.
#include "runtime/markers/world_marker.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/transforms.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/layout/fixture.hpp"

namespace ui {
namespace {

// Wraps a bare position with yaw 0 as a view model value. With the default camera x is to the
// right, y up and z ahead.
Value at(double x, double y, double z) {
  return world_transform_value(WorldTransform{{x, y, z}, 0});
}

// A full-screen root with the view model "marker_view" as `view`, holding `marker`.
Node screen_with(const Node& marker) {
  return control()({
      {"name", "root"},
      Anchor({{"fill", 0}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "marker_view"}}),
      marker,
  });
}

// A 100 x 40 marker that stays on screen 20 points in, with a text child that shows what it
// publishes.
Node held_marker(Record extra = {}) {
  // Defaults shared by most tests. `extra` is merged afterwards and wins on a shared name, which
  // the test that turns `keep_on_screen` off relies on.
  Record settings{
      {"transform", bind("view.transform")}, {"keep_on_screen", true}, {"border_indent", 20}};
  settings.merge(extra);
  // DBExpose publishes the WorldMarker component under the name `marker`, and the text child binds
  // to that name. The text reads on screen, left, right, top, bottom, joined by bars, so
  // "false|true|false|false|false" means held at the left edge.
  return control()({
      {"name", "marker"},
      Size({{"hfixed", 100}, {"vfixed", 40}}),
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      WorldMarker(settings),
      text({{"text", bind("format(\"{}|{}|{}|{}|{}\", [marker.on_screen, marker.left_snap, "
                          "marker.right_snap, marker.top_snap, marker.bottom_snap])")}})({
          {"name", "flags"},
      }),
  });
}

// Runs the markers through a whole session. A test opens a screen, moves the transform or the
// camera by session path, and reads rectangles and flags right after it; changes made directly to
// the data trees need a frame of their own.
class WorldMarkers : public ::testing::Test {
 protected:
  Control& open(const Node& tree) {
    Control& c = session.client().open(tree, "tests.markers.screen", "Battle");
    session.frame(0);
    return c;
  }
  void follow(Value transform) { session.set("view_models.marker_view.transform", transform); }
  // Gives the rectangle on screen, after scale and placement. A missing one fails the test but
  // still returns a default rectangle, so the remaining checks run.
  layout::Rect rect(std::string_view query) {
    session.scene();
    const auto r = input::input(session.runtime()).screen_rect(session.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  std::string flags() { return session.describe(session.get("flags")).get("text").text(); }

  Session session;
};

TEST_F(WorldMarkers, PutTheControlsCentreOnTheProjectedPoint) {
  follow(at(0, 0, 10));
  open(screen_with(held_marker()));
  // The screen's middle is (640, 360); taking off half of 100 by 40 gives the corner (590, 340).
  EXPECT_EQ(rect("marker"), (layout::Rect{590, 340, 100, 40}));
  EXPECT_EQ(flags(), "true|false|false|false|false");
  // One unit right at ten ahead is 64 points right of the centre on the default camera.
  follow(at(1, 0, 10));
  EXPECT_EQ(rect("marker"), (layout::Rect{654, 340, 100, 40}));
}

TEST_F(WorldMarkers, HoldTheWholeControlInsideTheBorderAtEachEdge) {
  // Opened before there is a transform. The loop then moves the marker from edge to edge on the
  // one open screen, so a flag left over from the edge before would show.
  open(screen_with(held_marker()));
  struct Case {
    Value transform;
    layout::Rect rect;
    std::string flags;
  };
  // The border holds the control's sides, not its centre: 1280 - 20 - 100 = 1160 at the right and
  // 720 - 20 - 40 = 660 at the bottom. Along the edge the marker stays centred.
  for (const Case& c : {
           Case{at(-100, 0, 10), {20, 340, 100, 40}, "false|true|false|false|false"},
           Case{at(100, 0, 10), {1160, 340, 100, 40}, "false|false|true|false|false"},
           Case{at(0, 100, 10), {590, 20, 100, 40}, "false|false|false|true|false"},
           Case{at(0, -100, 10), {590, 660, 100, 40}, "false|false|false|false|true"},
       }) {
    follow(c.transform);
    EXPECT_EQ(rect("marker"), c.rect) << c.flags;
    EXPECT_EQ(flags(), c.flags);
  }
}

// On one control, a state holder choosing its state by the marker's placement and a marker
// whose border indent is that holder's variable follow each other, whatever their order.
TEST_F(WorldMarkers, AHolderOnTheMarkersControlFollowsItAndFeedsItsSettings) {
  follow(at(0, 0, 10));
  open(screen_with(control()({
      {"name", "marker"},
      Size({{"hfixed", 100}, {"vfixed", 40}}),
      StateHolder({{"state", bind("if marker.on_screen then \"near\" else \"held\"")},
                   StateList({{"near", StateEntry({{"indent", 0}})},
                              {"held", StateEntry({{"indent", 25}})}})}),
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      WorldMarker({{"transform", bind("view.transform")},
                   {"keep_on_screen", true},
                   {"border_indent", state_var("indent")}}),
  })));
  EXPECT_EQ(state_names(session.get("marker")), std::vector<std::string>{"near"});
  follow(at(-100, 0, 10));
  // The two depend on each other in a ring: the marker leaves the screen, the state turns to
  // `held`, and that state's indent of 25 moves the marker again. One change of the transform has
  // to settle all of it.
  EXPECT_EQ(state_names(session.get("marker")), std::vector<std::string>{"held"});
  EXPECT_EQ(rect("marker").x, 25);
}

TEST_F(WorldMarkers, CountTheSafeAreaIntoTheBorderOnlyWhenAskedTo) {
  Device d;
  // Left, top, right and bottom, with different amounts left and right so that a mix-up of the
  // sides would show.
  d.safe_area = {40, 0, 30, 0};
  session.set_device(d);
  open(screen_with(control()({
      {"name", "group"},
      Anchor({{"fill", 0}}),
      held_marker()({{"name", "plain"}}),
      held_marker({{"indent_safe_area", true}})({{"name", "safe"}}),
  })));
  follow(at(-100, 0, 10));
  EXPECT_EQ(rect("plain").x, 20);
  // The safe area's 40 and the indent's 20 add up. On the right it is 1280 - 30 - 20 = 1230,
  // against 1260 for the plain marker.
  EXPECT_EQ(rect("safe").x, 60);
  follow(at(100, 0, 10));
  EXPECT_EQ(rect("plain").right(), 1260);
  EXPECT_EQ(rect("safe").right(), 1230);
}

TEST_F(WorldMarkers, ScaleByDistanceAboutThePivotAndHoldTheScaledControl) {
  follow(at(0, 0, 30));
  // Shrinking from 1 at 10 units to 0.5 at 50.
  open(screen_with(held_marker({{"scale_start_distance", 10},
                                {"scale_end_distance", 50},
                                {"start_scale", 1.0},
                                {"end_scale", 0.5}})));
  // 30 lies halfway between 10 and 50, so the scale is halfway between 1 and 0.5. The control is
  // then 75 by 30, and 640 - 37.5 = 602.5.
  EXPECT_EQ(rect("marker"), (layout::Rect{602.5, 345, 75, 30})) << "0.75 at 30 units, centred";
  // Far off to the left: 0.5, and the visible half-size control sits 20 points in.
  follow(at(-1000, 0, 60));
  // The true distance is about 1002 units, far past the end distance, so the scale stays at 0.5.
  // Holding the unscaled box instead would leave a gap wider than 20 beside the visible control.
  EXPECT_EQ(rect("marker"), (layout::Rect{20, 350, 50, 20}));
}

TEST_F(WorldMarkers, PutThePivotOnThePointWhenTheControlHasOne) {
  follow(at(0, 0, 10));
  // A pivot of (0.5, 1) is the middle of the bottom side, so the whole height lies above the
  // point: 360 - 40 = 320.
  open(screen_with(held_marker()({Pivot({{"pivot", Vec2{0.5, 1}}})})));
  EXPECT_EQ(rect("marker"), (layout::Rect{590, 320, 100, 40})) << "bottom centre on the point";
}

TEST_F(WorldMarkers, AreNotPlacedByTheirParentsLayout) {
  follow(at(0, 0, 10));
  open(screen_with(hbox({{"static_spacing", 10}})({
      {"name", "row"},
      control()({{"name", "first"}, Size({{"hfixed", 30}, {"vfixed", 30}})}),
      held_marker(),
      control()({{"name", "last"}, Size({{"hfixed", 30}, {"vfixed", 30}})}),
  })));
  EXPECT_EQ(rect("marker").x, 590);
  // First's 30 points and a single gap of 10. A marker that took part in the row would push this
  // to 150.
  EXPECT_EQ(rect("last").x, 40) << "the marker takes no room in the row";
}

TEST_F(WorldMarkers, FollowTheCameraAndTheScreen) {
  follow(at(-100, 0, 10));
  open(screen_with(held_marker()));
  EXPECT_EQ(flags(), "false|true|false|false|false");
  // Turned to look along -x the point lies ahead, a little to the right.
  session.set("camera.yaw", Value(-90));
  EXPECT_EQ(flags(), "true|false|false|false|false");
  // From the origin, looking along -x, the point is 100 ahead and 10 to the right, the same ratio
  // as one unit at ten ahead, hence 64 points. The 50 is half the marker's width.
  EXPECT_NEAR(rect("marker").x + 50, 640 + 64, 1e-9);
  session.set("camera.position", Value(list(-50, 0, 10)));
  EXPECT_NEAR(rect("marker").x + 50, 640, 1e-9) << "standing in line with it";
  Device half;
  half.width = 640;
  half.height = 360;
  session.set_device(half);
  session.frame(0);
  // On a screen half as large the projected centre halves as well.
  EXPECT_NEAR(rect("marker").x + 50, 320, 1e-9);
  // A field of view of zero and a position of two numbers are refused when they are set, so no
  // frame is run with such a camera.
  EXPECT_THROW(session.set("camera.fov", Value(0)), DriverError);
  EXPECT_THROW(session.set("camera.position", Value(list(1, 2))), DriverError);
}

// Each world's scene has its own camera: a marker over the lobby's scene turns with that camera
// and not with the battle's, and every camera projects onto the one screen.
TEST_F(WorldMarkers, FollowTheCameraOfTheWorldTheyName) {
  follow(at(1, 0, 10));
  open(screen_with(control()({
      {"name", "root_markers"},
      Size({{"fill", 1}}),
      held_marker(),
      control()({
          {"name", "scene_marker"},
          Size({{"hfixed", 20}, {"vfixed", 20}}),
          WorldMarker({{"transform", bind("view.transform")},
                       {"world", bind("view.world")},
                       {"keep_on_screen", true}}),
      }),
  })));
  session.set("view_models.marker_view.world", Value("BackgroundFxWorld"));
  // The point projects to 640 + 64 = 704, and half of the 20-point control comes off: 694.
  EXPECT_EQ(rect("scene_marker"), (layout::Rect{694, 350, 20, 20}));
  session.set("camera.yaw", Value(-90));
  EXPECT_EQ(rect("scene_marker"), (layout::Rect{694, 350, 20, 20})) << "not the battle's camera";
  session.set("worlds.BackgroundFxWorld.camera.position", Value(list(1, 0, 0)));
  // With the camera one unit to the right as well, the point is straight ahead: 640 - 10 = 630.
  EXPECT_EQ(rect("scene_marker"), (layout::Rect{630, 350, 20, 20}));
  Device half;
  half.width = 640;
  half.height = 360;
  session.set_device(half);
  session.frame(0);
  // Both axes halve: 320 - 10 and 180 - 10. The camera belongs to the world, but the screen size
  // is shared.
  EXPECT_EQ(rect("scene_marker"), (layout::Rect{310, 170, 20, 20}));
  EXPECT_THROW(session.set("worlds.BackgroundFxWorld.camera.fov", Value(200)), DriverError);
  EXPECT_THROW(session.set("worlds.Nowhere.camera.yaw", Value(1)), DriverError);

  // Empties the output gathered so far, so that the count below covers just the change to a world
  // that does not exist.
  session.take_output();
  session.set("view_models.marker_view.world", Value("Lobby"));
  std::size_t faults = 0;
  for (const Value& line : session.take_output())
    if (line.get("diagnostic").is_text() &&
        line.get("diagnostic").text().find("`world` must name a world") != std::string::npos)
      ++faults;
  EXPECT_EQ(faults, 1u);
  // A marker that cannot be projected goes wholly past the left side, in spite of
  // `keep_on_screen`.
  EXPECT_LT(rect("scene_marker").right(), 0);
}

TEST_F(WorldMarkers, PutAControlWithoutAReadableTransformOutsideTheScreen) {
  open(screen_with(held_marker()));
  // Without a transform no flag is set, not even an edge, so a binding can tell this state from a
  // marker held at a border.
  EXPECT_EQ(flags(), "false|false|false|false|false") << "nothing to follow yet";
  EXPECT_LT(rect("marker").right(), 0);
  session.take_output();
  // A text is present but is no transform. Unlike a name that has gone, this is reported, and the
  // count checks that it happens once.
  follow(Value("north"));
  std::size_t faults = 0;
  for (const Value& line : session.take_output())
    if (line.get("diagnostic").is_text() &&
        line.get("diagnostic").text().find("put outside the screen") != std::string::npos)
      ++faults;
  EXPECT_EQ(faults, 1u);
  EXPECT_LT(rect("marker").right(), 0);
  follow(at(0, 0, 10));
  // A readable value brings the marker back with nothing reopened: 640 - 50.
  EXPECT_EQ(rect("marker").x, 590);
}

TEST_F(WorldMarkers, FollowANamedTransformByHandleAndHideQuietlyWhileItIsGone) {
  // These changes go straight to the world's tree and not through the session, so each one is
  // followed by a frame before the marker is read.
  DataTree& transforms = session.client().data().world("BattleWorld").transforms();
  transforms.set("flag", at(0, 0, 10));
  // Holding is switched off, or the next position would be pulled back to the border.
  open(screen_with(held_marker({{"keep_on_screen", false}})));
  follow(transform_handle("BattleWorld", "flag"));
  EXPECT_EQ(rect("marker").x, 590);
  transforms.set("flag", at(1, 0, 1));
  session.frame(0);
  // One unit right at one ahead is 640 points from the middle, so the centre stands on the right
  // edge at 1280 and the corner at 1230. A held marker would be at 1160.
  EXPECT_EQ(rect("marker").x, 1230) << "the marker moves with the transform it names";
  session.take_output();
  transforms.erase("flag");
  session.frame(0);
  EXPECT_LT(rect("marker").right(), 0);
  // No diagnostic may come from an erased name: a transform that comes and goes is ordinary, not a
  // fault.
  for (const Value& line : session.take_output())
    EXPECT_FALSE(line.get("diagnostic").is_text()) << dump_scalar(line);
  transforms.set("flag", at(0, 0, 10));
  session.frame(0);
  EXPECT_EQ(rect("marker").x, 590) << "shown again once the name is back";
}

TEST_F(WorldMarkers, TintByDistanceTheControlAndEverythingInIt) {
  follow(at(0, 0, 20));
  Control& screen = open(screen_with(control()({
      {"name", "zone"},
      Size({{"hfixed", 40}, {"vfixed", 40}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      WorldMarker({{"transform", bind("view.transform")},
                   {"color_start_distance", 15},
                   {"color_end_distance", 25},
                   {"start_color", COLOR.TRANSPARENT_WHITE},
                   {"end_color", COLOR.WHITE}}),
      color_rect({{"color", COLOR.RED}})({{"name", "square"}, Size({{"fill", 1}})}),
  })));
  // Builds a fresh draw list at each call, so it sees the tint of the latest transform. The -1
  // returned when no square is drawn matches none of the expected alphas.
  auto square_alpha = [&] {
    session.scene();
    const layout::Engine* engine = session.scene().engine_of(screen);
    const draw::DrawList list =
        draw::build_draw_list(session.runtime(), screen, draw::EngineGeometry(*engine));
    for (const draw::DrawItem& item : list.items)
      if (item.control->name() == "square") return item.color.a;
    ADD_FAILURE() << "no square drawn";
    return -1.0f;
  };
  // Distance 20 is halfway from 15 to 25, so the alpha is halfway from transparent to opaque.
  // Below and above that range it stays at the end values, 0 and 1.
  EXPECT_FLOAT_EQ(square_alpha(), 0.5);
  follow(at(0, 0, 10));
  EXPECT_FLOAT_EQ(square_alpha(), 0);
  follow(at(0, 0, 30));
  EXPECT_FLOAT_EQ(square_alpha(), 1);
}

// Wrong settings are refused when the marker is built, before any screen is open: no transform at
// all, a start scale without its partners, a text as indent. State variables pass in place of
// literals.
TEST(WorldMarkerBuilder, RefusesHalfAPairAndAMissingTransform) {
  EXPECT_THROW(WorldMarker({{"keep_on_screen", true}}), std::invalid_argument);
  EXPECT_THROW(WorldMarker({{"transform", bind("item.source_transform")}, {"start_scale", 1.0}}),
               std::invalid_argument);
  EXPECT_THROW(WorldMarker({{"transform", bind("t")}, {"border_indent", "wide"}}),
               std::invalid_argument);
  EXPECT_NO_THROW(WorldMarker({{"transform", bind("t")},
                               {"border_indent", state_var("border_indent")},
                               {"indent_safe_area", state_var("indent_safe_area")}}));
}

}  // namespace
}  // namespace ui

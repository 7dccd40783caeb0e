// The client's projector: world transforms as data hold them, and where a camera puts a point.
#include "runtime/client/projector.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Tolerance for screen coordinates that pass through trigonometry, where exact equality would fail
// on rounding.
constexpr double kNear = 1e-9;

// Leaves the yaw key out altogether when no yaw is given, so a test can tell a missing yaw from
// one that is present but malformed.
Value transform(Value position, Value yaw = Value()) {
  Record r{{"position", std::move(position)}};
  if (!yaw.is_absent()) r.set("yaw", yaw);
  return Value(std::move(r));
}

TEST(WorldTransforms, ReadThePositionAndTheYaw) {
  EXPECT_EQ(read_world_transform(transform(Value(list(1, 2, 3)), 45)),
            (WorldTransform{{1, 2, 3}, 45}));
  EXPECT_EQ(read_world_transform(transform(Value(list(1, 2, 3)))), (WorldTransform{{1, 2, 3}, 0}))
      << "the yaw defaults to 0";
  const WorldTransform t{{-1, 0.5, 7}, -30};
  // Writing a transform out as a value and reading it back must give an equal transform, including
  // negative and fractional parts.
  EXPECT_EQ(read_world_transform(world_transform_value(t)), t);
}

TEST(WorldTransforms, RefuseWhatIsNoTransformSayingWhy) {
  struct Case {
    Value v;
    std::string says;
  };
  // The rows cover a value that isn't a record, a position that is too short, one that isn't a
  // list, a yaw that isn't a number, and a record with no position.
  for (const Case& c : {Case{Value(3), "a world transform is"},
                        Case{transform(Value(list(1, 2))), "list of three numbers"},
                        Case{transform(Value("here")), "list of three numbers"},
                        Case{transform(Value(list(1, 2, 3)), Value("north")), "yaw is a number"},
                        Case{Value(Record{{"yaw", 3}}), "position"}}) {
    std::string fault;
    // The result is empty on refusal and the reason goes to the optional second argument. Only a
    // fragment is matched, so the rest of the wording can change freely.
    EXPECT_FALSE(read_world_transform(c.v, &fault).has_value());
    EXPECT_NE(fault.find(c.says), std::string::npos) << fault;
  }
}

TEST(Projection, TheDefaultCameraPutsAPointStraightAheadOnTheCentre) {
  const Viewport v;
  const Projection p = project({}, v, {0, 0, 25});
  EXPECT_TRUE(p.in_front);
  // The default camera sits at the origin looking along +z, and (640, 360) is the middle of the
  // default 1280 by 720 viewport.
  EXPECT_EQ(p.point, (Vec2{640, 360}));
  EXPECT_DOUBLE_EQ(p.distance, 25);
}

TEST(Projection, RightIsPlusXUpIsPlusYAndTheFieldOfViewIsHorizontal) {
  const Viewport v;
  // Half the field of view (45 degrees) out to the right is the right edge.
  const Projection right = project({}, v, {10, 0, 10});
  // With a 90 degree field of view the scale is 640 / tan(45) = 640, so x = 640 + 640 * 10 / 10 =
  // 1280.
  EXPECT_NEAR(right.point.x, 1280, kNear);
  EXPECT_NEAR(right.point.y, 360, kNear);
  // Up is toward the top of the screen, at the same scale (square points).
  const Projection up = project({}, v, {0, 1, 10});
  EXPECT_NEAR(up.point.x, 640, kNear);
  // The same scale applies vertically: 640 * 1 / 10 = 64, subtracted because screen y grows
  // downward.
  EXPECT_NEAR(up.point.y, 360 - 64, kNear);
  // A narrower field of view magnifies.
  Camera narrow;
  narrow.fov = 2 * 26.565051177077990;  // tan(half) = 0.5
  // Halving the tangent doubles the scale to 1280, so the offset is 1280 * 1 / 10 = 128. The
  // tolerance is looser because the angle above is a rounded decimal.
  EXPECT_NEAR(project(narrow, v, {1, 0, 10}).point.x, 640 + 128, 1e-6);
}

TEST(Projection, YawAndPitchTurnTheView) {
  const Viewport v;
  Camera turned;
  turned.yaw = 90;  // looking along +x
  EXPECT_NEAR(project(turned, v, {10, 0, 0}).point.x, 640, kNear);
  EXPECT_NEAR(project(turned, v, {10, 0, 0}).point.y, 360, kNear);
  // What was ahead is now on the left, at the edge of the view's plane: behind it, leftward.
  const Projection ahead = project(turned, v, {0, 0, 10});
  // The point's depth along the turned view is zero up to rounding, which must not count as in
  // front. Only the sign of the direction is checked.
  EXPECT_FALSE(ahead.in_front);
  EXPECT_LT(ahead.direction.x, 0);
  Camera up;
  up.pitch = 30;
  const Projection level = project(up, v, {0, 0, 10});
  EXPECT_GT(level.point.y, 360) << "looking up, a level point sinks below the centre";
  Camera placed;
  // Relative to this camera the point is (0, 0, 10), straight ahead, so it lands on the centre
  // column.
  placed.position = {5, 0, -10};
  EXPECT_NEAR(project(placed, v, {5, 0, 0}).point.x, 640, kNear);
}

TEST(Projection, APointBehindHasADirectionAndNoScreenPoint) {
  const Projection p = project({}, Viewport{}, {-3, 4, -10});
  EXPECT_FALSE(p.in_front);
  // The direction is the sideways offset in screen terms and isn't normalised: (-3, 4) becomes
  // (-3, -4) because y is flipped. A point exactly at the camera has no direction and gives (0,
  // 0).
  EXPECT_EQ(p.direction, (Vec2{-3, -4}));
  EXPECT_EQ(project({}, Viewport{}, {0, 0, 0}).direction, (Vec2{0, 0}));
}

TEST(Projector, KeepsCameraAndViewportAsDataAndRefusesUnsoundOnes) {
  Projector p;
  EXPECT_EQ(p.camera(), Camera{});
  EXPECT_EQ(p.viewport(), Viewport{});
  p.set_camera(Camera{{1, 2, 3}, 10, -5, 60});
  EXPECT_EQ(p.camera(), (Camera{{1, 2, 3}, 10, -5, 60}));
  // The camera can also be read as data through its tree, and a set must show up there as well as
  // in the struct.
  EXPECT_EQ(p.camera_tree().get("fov"), Value(60));
  p.set_viewport(Viewport{800, 600, {1, 2, 3, 4}});
  EXPECT_EQ(p.viewport(), (Viewport{800, 600, {1, 2, 3, 4}}));
  Camera wide;
  // At 180 degrees the half angle is 90, whose tangent is unbounded, so no usable scale exists. A
  // viewport of zero width is refused too.
  wide.fov = 180;
  EXPECT_THROW(p.set_camera(wide), std::invalid_argument);
  EXPECT_THROW(p.set_viewport(Viewport{0, 600}), std::invalid_argument);
  EXPECT_EQ(p.camera().fov, 60) << "a refused camera changes nothing";
}

TEST(Projector, ReadsCamerasFromDataWithDefaultsForWhatIsLeftOut) {
  // Only yaw is given, so position, pitch and field of view take their defaults: the origin, 0 and
  // 90.
  EXPECT_EQ(read_camera(Value(Record{{"yaw", 15}})), (Camera{{}, 15, 0, 90}));
  std::string fault;
  EXPECT_FALSE(read_camera(Value(Record{{"fov", 0}}), &fault));
  EXPECT_NE(fault.find("fov"), std::string::npos);
  // An unknown key is an error rather than being ignored, so a misspelt field can't silently fall
  // back to its default.
  EXPECT_FALSE(read_camera(Value(Record{{"roll", 3}}), &fault));
  EXPECT_NE(fault.find("roll"), std::string::npos);
  EXPECT_FALSE(read_camera(Value(Record{{"position", Value(list(1, 2))}}), &fault));
}

}  // namespace
}  // namespace ui

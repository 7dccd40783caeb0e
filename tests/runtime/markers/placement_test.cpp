// Where a world marker puts a point: on the screen, held at each edge with the border indent and
// the safe area, beyond the screen, and its distance scale and colour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/markers/world_marker.hpp"

namespace ui::markers {
namespace {

constexpr double kW = 1280, kH = 720;
const Viewport kScreen{kW, kH, {40, 10, 40, 10}};

Placement at(Vec3 p, Settings s = {}, Camera camera = {}) {
  return place(project(camera, kScreen, p), kScreen, s);
}

Settings held(double indent, bool safe) {
  Settings s;
  s.keep_on_screen = true;
  s.border_indent = indent;
  s.indent_safe_area = safe;
  return s;
}

TEST(MarkerPlacement, APointStraightAheadLandsOnTheScreenCentre) {
  const Placement p = at({0, 0, 10}, held(20, true));
  EXPECT_TRUE(p.placed);
  EXPECT_TRUE(p.on_screen);
  EXPECT_FALSE(p.held);
  EXPECT_EQ(p.edge, Edge::None);
  EXPECT_EQ(p.point, (Vec2{640, 360}));
  EXPECT_DOUBLE_EQ(p.distance, 10);
}

// One case per edge and indent setting: the point held, the edge it snaps to, and where.
struct EdgeCase {
  std::string name;
  Vec3 world;
  double indent;
  bool safe;
  Edge edge;
  Vec2 point;
};

class HeldAtEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(HeldAtEdge, HoldsThePointAtTheBorderTowardIt) {
  const EdgeCase& c = GetParam();
  const Placement p = at(c.world, held(c.indent, c.safe));
  EXPECT_FALSE(p.on_screen);
  EXPECT_TRUE(p.held);
  EXPECT_EQ(p.edge, c.edge);
  EXPECT_NEAR(p.point.x, c.point.x, 1e-9);
  EXPECT_NEAR(p.point.y, c.point.y, 1e-9);
}

// Points straight out to one side, so the held point is the middle of the border's side.
INSTANTIATE_TEST_SUITE_P(
    Edges, HeldAtEdge,
    ::testing::Values(
        EdgeCase{"left_no_indent", {-100, 0, 10}, 0, false, Edge::Left, {0, 360}},
        EdgeCase{"left_indent_20", {-100, 0, 10}, 20, false, Edge::Left, {20, 360}},
        EdgeCase{"left_indent_20_safe", {-100, 0, 10}, 20, true, Edge::Left, {60, 360}},
        EdgeCase{"right_indent_25", {100, 0, 10}, 25, false, Edge::Right, {1255, 360}},
        EdgeCase{"right_indent_25_safe", {100, 0, 10}, 25, true, Edge::Right, {1215, 360}},
        EdgeCase{"top_no_indent_safe", {0, 100, 10}, 0, true, Edge::Top, {640, 10}},
        EdgeCase{"top_indent_20", {0, 100, 10}, 20, false, Edge::Top, {640, 20}},
        EdgeCase{"bottom_indent_25", {0, -100, 10}, 25, false, Edge::Bottom, {640, 695}},
        EdgeCase{"bottom_indent_20_safe", {0, -100, 10}, 20, true, Edge::Bottom, {640, 690}}),
    [](const auto& info) { return info.param.name; });

TEST(MarkerPlacement, AHeldPointSlidesAlongTheEdgeTowardThePoint) {
  // Up and far to the left: the line from the centre leaves through the left edge, above the
  // middle, in proportion.
  const Placement p = at({-20, 2, 10}, held(0, false));
  ASSERT_EQ(p.edge, Edge::Left);
  const Projection pr = project({}, kScreen, {-20, 2, 10});
  const double t = 640 / (640 - pr.point.x);
  EXPECT_NEAR(p.point.x, 0, 1e-9);
  EXPECT_NEAR(p.point.y, 360 + (pr.point.y - 360) * t, 1e-9);
}

TEST(MarkerPlacement, ACornerExitSnapsToTheTopOrBottomEdge) {
  // On the diagonal of the screen, beyond its corner.
  const Placement p = at({-2 * 64, 2 * 36, 10}, held(0, false));
  EXPECT_EQ(p.edge, Edge::Top);
  EXPECT_NEAR(p.point.x, 0, 1e-9);
  EXPECT_NEAR(p.point.y, 0, 1e-9);
}

TEST(MarkerPlacement, APointBehindTheCameraIsHeldOnTheSideTheViewWouldTurnTo) {
  EXPECT_EQ(at({-5, 0, -10}, held(0, false)).edge, Edge::Left);
  EXPECT_EQ(at({5, 0, -10}, held(0, false)).edge, Edge::Right);
  EXPECT_EQ(at({0, 5, -10}, held(0, false)).edge, Edge::Top);
  const Placement straight = at({0, 0, -10}, held(0, false));
  EXPECT_EQ(straight.edge, Edge::Bottom);
  EXPECT_EQ(straight.point, (Vec2{640, 720}));
  EXPECT_FALSE(straight.on_screen);
}

TEST(MarkerPlacement, WithoutKeepOnScreenAnOffScreenPointIsLeftWhereItIs) {
  const Placement p = at({-100, 0, 10});
  EXPECT_FALSE(p.on_screen);
  EXPECT_FALSE(p.held);
  EXPECT_EQ(p.edge, Edge::None);
  EXPECT_LT(p.point.x, 0);
  // Behind the camera there is no screen point: the marker goes beyond the screen on its side.
  const Placement behind = at({-5, 0, -10});
  EXPECT_FALSE(behind.held);
  EXPECT_LT(behind.point.x, 0);
  EXPECT_DOUBLE_EQ(behind.point.y, 360);
}

TEST(MarkerPlacement, AnIndentWiderThanTheScreenHoldsOnItsMiddleLine) {
  const Placement p = at({-100, 0, 10}, held(700, false));
  EXPECT_TRUE(p.held);
  EXPECT_EQ(p.bounds.left, p.bounds.right);
  EXPECT_EQ(p.bounds.top, p.bounds.bottom);
  EXPECT_EQ(p.point, (Vec2{640, 360}));
}

struct ScaleCase {
  double distance;
  double scale;
};

TEST(MarkerPlacement, DistanceScaleHoldsAtTheEndsAndIsLinearBetween) {
  Settings s;
  s.scale = DistanceRange<double>{10, 50, 1.0, 0.5};
  for (const ScaleCase c : {ScaleCase{0, 1.0}, ScaleCase{5, 1.0}, ScaleCase{10, 1.0},
                            ScaleCase{30, 0.75}, ScaleCase{50, 0.5}, ScaleCase{60, 0.5}}) {
    EXPECT_NEAR(at({0, 0, c.distance}, s).scale, c.scale, 1e-12) << "distance " << c.distance;
  }
  // A scale that grows with distance, from 0.
  Settings grows;
  grows.scale = DistanceRange<double>{0, 40, 1.0, 0.3};
  EXPECT_NEAR(at({0, 0, 20}, grows).scale, 0.65, 1e-12);
  EXPECT_DOUBLE_EQ(at({0, 0, 20}).scale, 1) << "no distance scale";
}

TEST(MarkerPlacement, DistanceIsMeasuredInTheWorldFromTheCamera) {
  Camera camera;
  camera.position = {1, 2, 3};
  EXPECT_DOUBLE_EQ(at({4, 6, 3}, {}, camera).distance, 5);
}

TEST(MarkerPlacement, DistanceColourFadesBetweenItsDistances) {
  Settings s;
  s.color = DistanceRange<Color>{15, 25, Color(1, 1, 1, 0), Color(1, 1, 1, 1)};
  EXPECT_FLOAT_EQ(at({0, 0, 10}, s).color->a, 0);
  EXPECT_FLOAT_EQ(at({0, 0, 15}, s).color->a, 0);
  EXPECT_FLOAT_EQ(at({0, 0, 20}, s).color->a, 0.5);
  EXPECT_FLOAT_EQ(at({0, 0, 25}, s).color->a, 1);
  EXPECT_FLOAT_EQ(at({0, 0, 99}, s).color->a, 1);
  EXPECT_FALSE(at({0, 0, 20}).color.has_value());
}

TEST(MarkerPlacement, AnEmptyDistanceRangeIsAStep) {
  EXPECT_EQ(range_share(20, 20, 19.9), 0);
  EXPECT_EQ(range_share(20, 20, 20), 1);
  // A range given the wrong way round still runs from its start value to its end value.
  EXPECT_DOUBLE_EQ(at_distance(DistanceRange<double>{50, 10, 0.5, 1.0}, 30), 0.75);
}

TEST(MarkerPlacement, AnUnevenSafeAreaMovesTheBorderCentre) {
  const Viewport v{kW, kH, {100, 0, 0, 0}};
  Settings s = held(0, true);
  // Straight left of the border's centre (690, 360): held at the safe area's edge.
  const Placement p = place(project({}, v, {-100, 0, 10}), v, s);
  EXPECT_EQ(p.edge, Edge::Left);
  EXPECT_NEAR(p.point.x, 100, 1e-9);
  EXPECT_NEAR(p.point.y, 360, 1e-9);
  EXPECT_EQ(p.bounds, (Bounds{100, 0, 1280, 720}));
}

}  // namespace
}  // namespace ui::markers

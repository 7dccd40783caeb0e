/*
 * Checks how world positions land on a minimap or radar, first through the bare projection
 * function and then through markers on a running client. The projection tests feed hand-built
 * views to project and compare points, scale and turn. The live tests put a view model and world
 * transforms into a client, lay the screen out, then change one value at a time and read the
 * marker rectangles after a frame. The last tests cover the diagnostics for markers without a map,
 * mask mappings without a mask and a render layer that needs more than one packet.
 */
#include "runtime/map/map.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/json/json.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/registry/registry.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

using maps::MapView;
using maps::project;

// ---- Projection ----------------------------------------------------------------------------

struct ProjectionCase {
  const char* what;
  MapView view;
  // Size of the picture in points. The projected point is measured from its top-left corner.
  Vec2 size;
  // The object's position and yaw. The first and third numbers of the position are what the map
  // shows as across and down.
  WorldTransform object;
  // Whether a radar holds an object beyond its radius on the rim. The cases run the same object
  // with both settings.
  bool confined;
  Vec2 point;
  // Points per world unit on each axis. The two differ when the picture and the zone have
  // different proportions.
  Vec2 scale;
};

// The corners are named by where they appear on the picture at north 0, not by size: the case with
// z upwards passes a top-left whose z is greater than the bottom-right's.
MapView minimap(Vec2 tl, Vec2 br, double north = 0) {
  MapView v;
  v.zone_tl = tl;
  v.zone_br = br;
  v.north = north;
  return v;
}

// Starts from a zone of (0, 0)-(100, 100), whose centre (50, 50) stands in when no centre is
// given. With the default radius of 50, a 200-point picture has 100 / 50 = 2 points a unit.
MapView radar(double north, bool rotate, std::optional<WorldTransform> centre, double radius = 50) {
  MapView v = minimap({0, 0}, {100, 100}, north);
  v.radar = true;
  v.radius = radius;
  v.rotate = rotate;
  v.centre = centre;
  return v;
}

// In the plain minimap case 200 points cover 100 units, so (25, 75) lands on (50, 150). In the rim
// case the object is 100 units right of the centre, which would be 200 points; confined cuts that
// to the circle's 100, giving x 200 in place of 300. In the wide radar the circle has the radius
// of the shorter side, 100, about (150, 100), so 25 units right is x 200.
TEST(MapProjection, WorldPositionsLandOnThePicture) {
  const Vec2 tl{0, 0}, br{100, 100};
  // The centre faces right, with a yaw of 90, so that a rotating radar gives a different answer
  // from one that stays at north 0.
  const WorldTransform centre{{50, 0, 50}, 90};
  const ProjectionCase cases[] = {
      {"minimap, north 0", minimap(tl, br), {200, 200}, {{25, 0, 75}, 0}, true, {50, 150}, {2, 2}},
      // At north 90 the zone's right-hand side is north: left-bottom turns to bottom-right.
      {"minimap, north 90",
       minimap(tl, br, 90),
       {200, 200},
       {{25, 0, 75}, 0},
       true,
       {150, 150},
       {2, 2}},
      {"minimap, zone's z upwards",
       minimap({0, 100}, {100, 0}),
       {200, 200},
       {{25, 0, 75}, 0},
       true,
       {50, 50},
       {2, 2}},
      {"minimap, wide picture, quarter turn",
       minimap(tl, br, 90),
       {400, 200},
       {{100, 0, 50}, 0},
       true,
       {200, 0},
       {4, 2}},
      {"radar on the zone's centre without a centre marker",
       radar(0, false, std::nullopt),
       {200, 200},
       {{75, 0, 50}, 0},
       true,
       {150, 100},
       {2, 2}},
      {"radar on its centre",
       radar(0, false, centre),
       {200, 200},
       {{50, 0, 25}, 0},
       true,
       {100, 50},
       {2, 2}},
      // Turning with the centre (facing right): what lies ahead of it is drawn above it.
      {"rotating radar",
       radar(0, true, centre),
       {200, 200},
       {{75, 0, 50}, 0},
       true,
       {100, 50},
       {2, 2}},
      {"rotating radar, north ignored",
       radar(45, true, centre),
       {200, 200},
       {{75, 0, 50}, 0},
       true,
       {100, 50},
       {2, 2}},
      {"radar not rotating turns by north",
       radar(90, false, centre),
       {200, 200},
       {{75, 0, 50}, 0},
       true,
       {100, 50},
       {2, 2}},
      {"beyond the radius, confined: on the rim",
       radar(0, false, centre),
       {200, 200},
       {{150, 0, 50}, 0},
       true,
       {200, 100},
       {2, 2}},
      {"beyond the radius, not confined",
       radar(0, false, centre),
       {200, 200},
       {{150, 0, 50}, 0},
       false,
       {300, 100},
       {2, 2}},
      {"radar in a wide rectangle uses the inner circle",
       radar(0, false, centre),
       {300, 200},
       {{75, 0, 50}, 0},
       true,
       {200, 100},
       {2, 2}},
  };
  for (const ProjectionCase& c : cases) {
    // An empty text means the view is usable. The check comes before project, and a failure here
    // ends the test rather than comparing numbers from a view that cannot be projected.
    ASSERT_EQ(maps::check(c.view), "") << c.what;
    const maps::Projected p = project(c.view, c.size, c.object, c.confined);
    EXPECT_NEAR(p.point.x, c.point.x, 1e-9) << c.what;
    EXPECT_NEAR(p.point.y, c.point.y, 1e-9) << c.what;
    EXPECT_NEAR(p.scale.x, c.scale.x, 1e-9) << c.what;
    EXPECT_NEAR(p.scale.y, c.scale.y, 1e-9) << c.what;
  }
}

// A default object is projected, so the turn comes from the map alone. It is minus the north
// direction, 90 giving -90, except on a rotating radar with a centre, where it is minus the
// centre's yaw, 30 giving -30.
TEST(MapProjection, TheMapsTurnIsAddedToAnObjectsYaw) {
  const WorldTransform centre{{50, 0, 50}, 30};
  EXPECT_EQ(project(minimap({0, 0}, {100, 100}, 90), {200, 200}, {}, true).turn, -90);
  EXPECT_EQ(project(radar(90, true, centre, 10), {200, 200}, {}, true).turn, -30);
  EXPECT_EQ(project(radar(90, false, centre, 10), {200, 200}, {}, true).turn, -90);
  EXPECT_EQ(project(radar(90, true, std::nullopt, 10), {200, 200}, {}, true).turn, -90)
      << "rotating without a centre turns by north";
}

// Zones with no width and radii of zero or less give no finite, positive scale. Only one word of
// each message is matched, so the wording around it may change.
TEST(MapProjection, UnusableSettingsAreNamed) {
  EXPECT_NE(maps::check(minimap({0, 0}, {0, 100})).find("empty"), std::string::npos);
  EXPECT_NE(maps::check(radar(0, false, std::nullopt, 0)).find("radius"), std::string::npos);
  EXPECT_NE(maps::check(radar(0, false, std::nullopt, -5)).find("radius"), std::string::npos);
  EXPECT_EQ(maps::check(minimap({0, 0}, {100, 100})), "");
}

// ---- Markers on a live map -----------------------------------------------------------------

constexpr std::string_view kPin = "tests.map.pin";

// One marker per element of `vm.pins`: `at` is its object, `turn` and `centre` its flags.
Node pin() {
  // The bindings read `item`, the element the marker was made for. Most test models leave some
  // flags out, and the tests that expect an empty diagnostics list show that an absent flag is no
  // fault.
  return control()({
      {"name", "pin"},
      Size({{"fixed", 10}}),
      kind_root("MapMarker")({
          {"object", bind("item.at")},
          {"rotate", bind("item.turn")},
          {"radar_center", bind("item.centre")},
          {"size_in_world_units", bind("item.world_size")},
          {"confined", bind("item.confined")},
      }),
  });
}
// Ties the key to the builder. The lists in both map screens name the same key as their prototype,
// so the two must stay in step.
const PrototypeRegistration pin_registration{kPin, &pin};

// A 200-point map 100 points in from the screen's left and 50 from its top, over the zone
// (0, 0)-(100, 100).
Node map_screen(std::string_view facility) {
  // The same tree serves as minimap or radar according to `facility`. The layer fills the map, so
  // the map's middle is at (100 + 100, 50 + 100) = (200, 150) on screen, the point that many of
  // the tests below expect.
  return control()({
      {"name", "screen"},
      Anchor({{"fill", 0}}),
      DBJavaScriptContext({{"name", "vm"}, {"model_name", "map_view"}}),
      control()({
          {"name", "map"},
          Anchor({{"left", 100}, {"top", 50}}),
          Size({{"fixed", 200}}),
          kind_root(facility)({
              {"north_direction", bind("vm.north")},
              {"zone_tl", bind("vm.tl")},
              {"zone_br", bind("vm.br")},
              {"radius", bind("vm.radius")},
              {"rotate", bind("vm.rotate")},
          }),
          control()({
              {"name", "layer"},
              Size({{"fill", 1}}),
              DBForEach({{"expression", expr("vm.pins")}, {"prototype_key", kPin}}),
          }),
      }),
  });
}

// Every diagnostic so far, as "source: message".
std::vector<std::string> diagnostic_lines(const Diagnostics& diagnostics) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diagnostics.all()) out.push_back(d.source + ": " + d.message);
  return out;
}

layout::Device device() {
  layout::Device d;
  d.width = 800;
  d.height = 600;
  return d;
}

// Holds a client with one map screen and a layout engine for it. A test fills the transforms it
// needs, calls open, then changes data and reads positions after a frame. Whatever is read is as
// old as the last frame.
class MapTest : public ::testing::Test {
 protected:
  // The model is stored before the screen opens, so the first frame already finds the bound
  // values. The engine is made last because it needs the opened screen.
  void open(std::string_view facility, const char* model) {
    data().view_model("map_view").set(Path{}, parse_json(model));
    screen_ = &client_.open(map_screen(facility), "tests.map.screen", "Battle");
    engine_ = std::make_unique<layout::Engine>(client_.runtime(), device(), *screen_);
    frame();
  }
  // The client steps first and the engine updates after it, so layout works from the bindings and
  // markers of this same frame. In the other order the tests would read positions one frame late.
  void frame() {
    client_.step(0);
    engine_->update();
  }
  ClientData& data() { return client_.data(); }
  // The screens here open in the battle world and handles such as {"$transform": "a"} name no
  // world, so this is the tree in which they are looked up.
  DataTree& transforms() { return data().world("BattleWorld").transforms(); }
  // Makes one change and runs a frame at once. A test that needs several changes to arrive in the
  // same frame writes to data() directly and calls frame() itself.
  void set(const char* path, const char* json) {
    data().view_model("map_view").set(path, parse_json(json));
    frame();
  }
  void place(const char* name, const char* json) {
    transforms().set(name, parse_json(json));
    frame();
  }
  // The layer's children stand in the order of `vm.pins`, so `i` is the index of the pin in the
  // model. A hidden marker keeps its place, and the others keep their indices.
  Control& pin_at(std::size_t i) {
    Control* layer = client_.find_by_path(layer_path_);
    EXPECT_TRUE(layer && i < layer->children().size());
    return *layer->children().at(i);
  }
  // The centre of a marker's rectangle on screen; nothing while it is hidden.
  std::optional<Vec2> centre(std::size_t i) {
    Control& c = pin_at(i);
    // Visibility is asked first so that a hidden marker counts as having no centre, whatever
    // rectangle it may still have.
    if (!c.visible()) return std::nullopt;
    const auto r = engine_->rect(c);
    if (!r) return std::nullopt;
    return Vec2{r->x + r->w / 2, r->y + r->h / 2};
  }
  layout::Rect rect(std::size_t i) { return engine_->rect(pin_at(i)).value_or(layout::Rect{}); }
  // The marker's own turn, in degrees.
  double turn(std::size_t i) {
    // A turn by an angle t sends the x axis to (cos t, sin t), which stand in xx and yx, so atan2
    // gives t back. An even scale cancels out. The result lies between -180 and 180, so a turn of
    // 270 would read as -90.
    const layout::Affine a = engine_->local_transform(pin_at(i));
    return std::atan2(a.yx, a.xx) * 180 / std::numbers::pi;
  }
  std::vector<std::string> diagnostics() { return diagnostic_lines(data().diagnostics()); }

  Client client_;
  // Path of the layer below the screen's root. A test with another tree sets it before asking for
  // a marker.
  const char* layer_path_ = "map/layer";
  Control* screen_ = nullptr;
  // Declared after client_ so that it is destroyed first, while the runtime it was built on still
  // exists.
  std::unique_ptr<layout::Engine> engine_;
};

// The assertion leaves only this function, not the calling test, so a hidden marker is reported
// once here and the test goes on to its next check.
void expect_at(const std::optional<Vec2>& got, Vec2 want, const std::string& what) {
  ASSERT_TRUE(got) << what << ": hidden";
  EXPECT_NEAR(got->x, want.x, 1e-6) << what;
  EXPECT_NEAR(got->y, want.y, 1e-6) << what;
}

// The first pin names a transform that the test can move or erase, the second carries its
// transform in the model, so both ways of giving an object are covered.
constexpr const char* kTwoPins = R"({
  "north": 0, "tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]},
  "pins": [{"at": {"$transform": "a"}}, {"at": {"position": [50, 0, 50]}}]
})";

// At 2 points a unit, (25, 75) becomes (50, 150) on the map and (150, 200) on screen. When the
// zone grows to 200 units the scale drops to 1, so (50, 50) moves from the map's middle to (150,
// 100).
TEST_F(MapTest, MarkersFollowTheirObjectsOnAMinimap) {
  transforms().set("a", parse_json(R"({"position": [25, 0, 75]})"));
  open("Minimap", kTwoPins);
  expect_at(centre(0), {150, 200}, "a at (25, 75)");
  expect_at(centre(1), {200, 150}, "a transform value at the zone's centre");
  place("a", R"({"position": [100, 0, 0]})");
  expect_at(centre(0), {300, 50}, "moved to the zone's top-right corner");
  set("north", "90");
  expect_at(centre(0), {100, 50}, "north 90 turns the top-right corner to the top-left");
  set("north", "0");
  set("br", R"({"$vec2": [200, 200]})");
  expect_at(centre(1), {150, 100}, "a wider zone shrinks the picture's scale");
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

// A map whose size follows `vm.size`, its markers in a layer of a fixed size in a holder that
// `vm.shift` moves: the layer keeps its size, and its rectangle while the map changes.
Node resizing_map_screen() {
  // Because the layer's own rectangle does not follow the map's size, a marker that was placed
  // anew only when its parent changed would be left behind. That is the case this tree sets up.
  return control()({
      {"name", "screen"},
      Anchor({{"fill", 0}}),
      DBJavaScriptContext({{"name", "vm"}, {"model_name", "map_view"}}),
      control()({
          {"name", "map"},
          Anchor({{"left", 100}, {"top", 50}}),
          Size({{"hfixed", bind("vm.size")}, {"vfixed", bind("vm.size")}}),
          kind_root("Minimap")({{"zone_tl", bind("vm.tl")}, {"zone_br", bind("vm.br")}}),
          control()({
              {"name", "holder"},
              Size({{"fixed", 200}}),
              Anchor({{"left", bind("vm.shift")}}),
              control()({
                  {"name", "layer"},
                  Size({{"fixed", 200}}),
                  DBForEach({{"expression", expr("vm.pins")}, {"prototype_key", kPin}}),
              }),
          }),
      }),
  });
}

TEST_F(MapTest, MarkersStayOnTheirMapWhenItResizesOrABoxBetweenThemMoves) {
  data().view_model("map_view").set(Path{}, parse_json(R"({
    "size": 200, "tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]},
    "pins": [{"at": {"position": [50, 0, 50]}}]})"));
  // The holder adds a step to the path, and the screen is opened by hand because the fixture's
  // open builds the other tree.
  layer_path_ = "map/holder/layer";
  screen_ = &client_.open(resizing_map_screen(), "tests.map.screen", "Battle");
  engine_ = std::make_unique<layout::Engine>(client_.runtime(), device(), *screen_);
  frame();
  expect_at(centre(0), {200, 150}, "the centre of a 200-point map");
  set("size", "100");
  expect_at(centre(0), {150, 100}, "the centre of a 100-point map");
  // With a marker added in the same change, the layer is arranged again at the same rectangle.
  data().view_model("map_view").set("size", Value(160));
  // Written straight to the data so that the new size and the new pin reach the same frame. Going
  // through set would run a frame between them.
  data().view_model("map_view").push("pins", parse_json(R"({"at": {"position": [0, 0, 0]}})"));
  frame();
  // 160 points for 100 units is 1.6 a unit, so 50 units lie 80 points in: 100 + 80 and 50 + 80.
  expect_at(centre(0), {180, 130}, "the centre of a 160-point map");
  expect_at(centre(1), {100, 50}, "the zone's corner");
  set("shift", "30");
  // The marker's place inside the layer has to shrink by the 30 points the holder moved, or the
  // marker would be carried along to x 210.
  expect_at(centre(0), {180, 130}, "the layer moved, the map did not");
}

TEST_F(MapTest, AStaleHandleHidesItsMarkerWithoutAFaultUntilItResolvesAgain) {
  transforms().set("a", parse_json(R"({"position": [25, 0, 75]})"));
  open("Minimap", kTwoPins);
  ASSERT_TRUE(centre(0));
  // Only the transform goes; the pin still holds its handle, which now leads nowhere.
  transforms().erase("a");
  frame();
  EXPECT_FALSE(pin_at(0).visible());
  expect_at(centre(1), {200, 150}, "the other marker stays");
  // The same handle finds the new entry by name, so the marker returns without any change to the
  // pin.
  place("a", R"({"position": [0, 0, 0]})");
  expect_at(centre(0), {100, 50}, "shown again where the new transform stands");
  // Removes the field and keeps the pin, so the marker control still exists and can be asked
  // whether it is visible.
  data().view_model("map_view").erase("pins.0.at");
  frame();
  EXPECT_FALSE(pin_at(0).visible()) << "an absent object hides the marker too";
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

TEST_F(MapTest, AMisshapenObjectHidesItsMarkerAndIsNamed) {
  // A position with two numbers is present but cannot be read, unlike the absent or stale objects
  // above, which stay without a diagnostic.
  open("Minimap", R"({"tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]},
                      "pins": [{"at": {"position": [1, 2]}}]})");
  EXPECT_FALSE(pin_at(0).visible());
  const std::vector<std::string> d = diagnostics();
  // Guards the d[0] below, and also fails if the same fault is reported more than once.
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].find("MapMarker on \"screen/map/layer/pin\""), std::string::npos) << d[0];
  EXPECT_NE(d[0].find("three numbers"), std::string::npos) << d[0];
}

TEST_F(MapTest, TheRadarCentresOnItsFlaggedMarkerAndTurnsWithItWhileRotating) {
  transforms().set("me", parse_json(R"({"position": [20, 0, 20], "yaw": 90})"));
  transforms().set("other", parse_json(R"({"position": [30, 0, 20], "yaw": 135})"));
  // Radius 20 on a 200-point map gives 100 / 20 = 5 points a unit. The centre marker is second in
  // the list, so the first one is placed correctly only if the centre is known whatever the order.
  open("Radar", R"({"north": 0, "tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]},
                    "radius": 20, "rotate": false,
                    "pins": [{"at": {"$transform": "other"}, "turn": true},
                             {"at": {"$transform": "me"}, "centre": true, "turn": true}]})");
  expect_at(centre(1), {200, 150}, "the centre marker in the radar's middle");
  expect_at(centre(0), {250, 150}, "10 units to the right at 5 points a unit");
  // With north 0 and no rotation the marker shows its full yaw.
  EXPECT_NEAR(turn(0), 135, 1e-6);
  set("rotate", "true");
  expect_at(centre(1), {200, 150}, "still in the middle");
  expect_at(centre(0), {200, 100}, "ahead of the centre (it faces right), so above it");
  EXPECT_NEAR(turn(0), 45, 1e-6) << "yaw 135 less the centre's 90";
  EXPECT_NEAR(turn(1), 0, 1e-6) << "the centre faces up";
  place("me", R"({"position": [20, 0, 20], "yaw": 0})");
  expect_at(centre(0), {250, 150}, "the centre turned back to face up");
  // The flag moves to the other marker: the radar centres on it.
  set("rotate", "false");
  set("pins.1.centre", "false");
  set("pins.0.centre", "true");
  // The old flag was cleared before the new one was set, so no frame had two markers claiming the
  // centre.
  expect_at(centre(0), {200, 150}, "the new centre");
  expect_at(centre(1), {150, 150}, "the old centre 10 units to its left");
  // No flagged marker: the zone's centre (50, 50) in the middle; (30, 20) lies beyond the
  // radius, so on the rim towards it.
  set("pins.0.centre", "false");
  // From the zone's centre (50, 50) the object at (30, 20) lies 20 left and 30 up, about 36.06
  // units away and so beyond the radius of 20. The rim is 100 points out, and the offset is scaled
  // to that length: about (144.5, 66.8) on screen.
  const double len = std::hypot(20.0, 30.0);
  expect_at(centre(0), {200 - 100 * 20 / len, 150 - 100 * 30 / len}, "on the rim");
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

TEST_F(MapTest, TheCentreGoesWithItsMarker) {
  transforms().set("me", parse_json(R"({"position": [20, 0, 20]})"));
  // Radius 50 gives 2 points a unit, so 30 units right and down of the flagged marker at (20, 20)
  // is 60 points from the middle: (260, 210).
  open("Radar", R"({"tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]}, "radius": 50,
                    "pins": [{"at": {"position": [50, 0, 50]}},
                             {"at": {"$transform": "me"}, "centre": true}]})");
  expect_at(centre(0), {260, 210}, "(50, 50) is 30 units right and down of the centre");
  set("pins", R"([{"at": {"position": [50, 0, 50]}}])");
  // Replacing the list removed the flagged marker. A centre kept from it would leave this marker
  // at (260, 210).
  expect_at(centre(0), {200, 150}, "the zone's centre again");
}

TEST_F(MapTest, WorldSizedMarkersScaleWithTheMap) {
  // A zone twice as wide as it is deep on a square map gives each axis its own scale, 200 / 100 =
  // 2 and 200 / 50 = 4, so swapped axes would show.
  open("Minimap", R"({"tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 50]},
                      "pins": [{"at": {"position": [50, 0, 25]}, "world_size": true},
                               {"at": {"position": [50, 0, 25]}}]})");
  const layout::Rect r = rect(0);
  EXPECT_DOUBLE_EQ(r.w, 20) << "10 world units at 2 points a unit across";
  EXPECT_DOUBLE_EQ(r.h, 40) << "and at 4 points a unit down";
  expect_at(centre(0), {200, 150}, "centred on its object");
  EXPECT_DOUBLE_EQ(rect(1).w, 10) << "a marker in points keeps its size";
}

// Yaw 100 less north 30 is 70. The second pin has the same yaw without the `rotate` flag and stays
// upright.
TEST_F(MapTest, ATurningMarkerTurnsByItsYawLessTheMapsNorth) {
  open("Minimap", R"({"north": 30, "tl": {"$vec2": [0, 0]}, "br": {"$vec2": [100, 100]},
                      "pins": [{"at": {"position": [50, 0, 50], "yaw": 100}, "turn": true},
                               {"at": {"position": [50, 0, 50], "yaw": 100}}]})");
  EXPECT_NEAR(turn(0), 70, 1e-6);
  EXPECT_NEAR(turn(1), 0, 1e-6);
}

TEST_F(MapTest, UnusableSettingsAreReportedAndLeaveMarkersToLayout) {
  // The second corner is a plain number, so no zone can be formed.
  open("Minimap", R"({"tl": {"$vec2": [0, 0]}, "br": 5,
                      "pins": [{"at": {"position": [50, 0, 50]}}]})");
  const std::vector<std::string> d = diagnostics();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d[0].find("Minimap on \"screen/map\": zone_br is a 2D vector"), std::string::npos)
      << d[0];
  // The marker is not hidden, it just stays where layout puts a 10-point control: the corner (100,
  // 50) plus half its size. A binding that becomes usable later then places it with no reopening.
  expect_at(centre(0), {105, 55}, "at the layer's corner");
  set("br", R"({"$vec2": [100, 100]})");
  expect_at(centre(0), {200, 150}, "placed once the settings are usable");
}

// ---- Marker without a map, mask mappings, packet check -------------------------------------

class MapChecks : public ::testing::Test {
 protected:
  // Returns everything reported since the client was made, not just what this tree caused, so
  // after a second open the newest entry is the last one. No layout engine is made: these faults
  // show after a client step alone.
  std::vector<std::string> open(const Node& tree) {
    client.open(tree, "tests.map.checks", "Battle");
    client.step(0);
    return diagnostic_lines(client.data().diagnostics());
  }
  Client client;
};

TEST_F(MapChecks, AMarkerWithoutAMapIsNamed) {
  // The object itself is readable, so the missing map is the one thing left to report.
  const std::vector<std::string> d = open(control()({
      {"name", "lonely"},
      kind_root("MapMarker")({{"object", Record{{"position", List{1, 2, 3}}}}}),
  }));
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0],
            "MapMarker on \"lonely\": no minimap or radar above it; it stays where layout "
            "puts it");
}

// Tries the mapping three times: under an ancestor with a mask image in the right slot, under the
// named ancestor without one, and under an ancestor of another name. The last two end in different
// messages.
TEST_F(MapChecks, AMaskMappingNeedsItsAncestorsMaskImage) {
  auto mapping = [] {
    return kind_root("ParentMaskMapping")({{"parent", "map"}, {"parent_slot", Sampler.MASK}});
  };
  auto mask = [] {
    return kind_root("SpriteImage")({{"sprite", "/m.sprite"}, {"sampler", Sampler.MASK}});
  };
  EXPECT_EQ(open(control()({{"name", "map"}, mask(), control()({{"name", "ring"}, mapping()})})),
            std::vector<std::string>{});
  // Takes the last line because the diagnostics of earlier opens in this test are still in the
  // list.
  EXPECT_EQ(
      open(control()({{"name", "map"}, control()({{"name", "ring"}, mapping()})})).back(),
      "ParentMaskMapping on \"map/ring\": \"map\" has no sprite image in the Sampler.MASK slot to "
      "map onto");
  EXPECT_EQ(
      open(control()({{"name", "other"}, mask(), control()({{"name", "ring"}, mapping()})})).back(),
      "ParentMaskMapping on \"other/ring\": no control \"map\" above it to map onto");
}

// The rectangle and the radial dot use different materials, and a packet holds one, so a layer
// marked `single_packet` cannot keep its promise. The fault is reported, yet both items stay in
// the draw list.
TEST(RenderLayerPacket, ALayerThatMustFitOnePacketReportsEveryMaterialInIt) {
  Client client;
  Control& screen =
      client.open(control()({
                      {"name", "layer"},
                      Size({{"fixed", 100}}),
                      kind_root("RenderLayer")({{"single_packet", true}}),
                      Value(BattleColorRect({{"color", COLOR.WHITE}})),
                      control()({{"name", "dot"}, Size({{"fixed", 10}}), Value(ColorRadial())}),
                  }),
                  "tests.map.packet", "Battle");
  client.step(0);
  layout::Engine engine(client.runtime(), {}, screen);
  engine.update();
  const draw::DrawList list =
      draw::build_draw_list(client.runtime(), screen, draw::EngineGeometry(engine));
  EXPECT_EQ(list.items.size(), 2u) << "drawn all the same";
  // Read after the draw list has been built, and expected to hold one entry for the layer that
  // names both materials, not one entry for each.
  const auto all = client.data().diagnostics().all();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].source, "RenderLayer on \"layer\"");
  EXPECT_EQ(all[0].message,
            "must fit one draw packet, but draws with 2 materials: /materials/ui/texture.mat, "
            "/materials/ui/color.mat");
}

}  // namespace
}  // namespace ui

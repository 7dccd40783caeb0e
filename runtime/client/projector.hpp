// The client's view into its 3D worlds, as the screens need it: world transforms, the camera and
// the projector that turns a world point into a screen point.
//
//   Projector& p = data.projector();
//   p.set_camera({.position = {0, 2, -10}, .yaw = 30});
//   Projection at = p.project({4, 0, 12});      // at.point: screen points; at.distance: world
//   units
//
// Axes: +x to the right, +y up, +z ahead. A yaw turns about +y, positive toward +x (so yaw 90
// looks along +x); a pitch tilts the view, positive upward. The camera's field of view is
// horizontal, in degrees; the vertical one follows from the viewport's aspect (square points).
// Unless set otherwise the camera stands at the origin looking along +z with a field of view of
// 90 degrees, so a point straight ahead lands on the screen centre.
//
// The camera and the viewport are data trees, so bindings and facilities that project points
// through them hear of every change:
//   camera:   {"position": [x, y, z], "yaw": degrees, "pitch": degrees, "fov": degrees}
//   viewport: {"width": points, "height": points, "safe_area": [left, top, right, bottom]}
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/data/data_tree.hpp"
#include "runtime/values/value.hpp"

namespace ui {

struct Vec3 {
  double x = 0, y = 0, z = 0;
  friend constexpr bool operator==(const Vec3&, const Vec3&) = default;
};

// Where a thing stands in a world: a position and a heading (yaw, degrees).
struct WorldTransform {
  Vec3 position;
  double yaw = 0;
  friend constexpr bool operator==(const WorldTransform&, const WorldTransform&) = default;
};

// A world point as data holds it: a plain list of three finite numbers [x, y, z].
std::optional<Vec3> read_vec3(const Value& v);

// A world transform as data holds it: {"position": [x, y, z], "yaw": degrees} (yaw 0 when left
// out). Anything else gives nothing, and `fault` (when given) says what was wrong.
std::optional<WorldTransform> read_world_transform(const Value& v, std::string* fault = nullptr);
Value world_transform_value(const WorldTransform& t);

struct Camera {
  Vec3 position;
  double yaw = 0;
  double pitch = 0;
  double fov = 90;  // horizontal, degrees, between 0 and 180 (both excluded)
  friend constexpr bool operator==(const Camera&, const Camera&) = default;
};

// The screen the camera's picture fills, in points.
struct Viewport {
  double width = 1280;
  double height = 720;
  std::array<double, 4> safe_area{0, 0, 0, 0};  // left, top, right, bottom insets
  friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
};

// Where a world point lands.
struct Projection {
  bool in_front = false;  // ahead of the camera: `point` is where it shows
  Vec2 point;             // screen point, from the top-left corner (meaningful when in_front)
  // From the screen centre toward the point, in screen axes (x right, y down); for a point
  // behind the camera the way the view would have to turn to face it. Zero for the camera's own
  // position.
  Vec2 direction;
  double distance = 0;  // from the camera, in world units
};

// The projection of a point by a camera onto a viewport.
Projection project(const Camera& camera, const Viewport& viewport, Vec3 point);

// Checks a camera: a fault text, empty when it is sound.
std::string camera_fault(const Camera& camera);
// A camera as data holds it: {"position": [x, y, z], "yaw", "pitch", "fov"}, each field
// optional (its default when left out). Anything else gives nothing, and `fault` (when given)
// says what was wrong.
std::optional<Camera> read_camera(const Value& v, std::string* fault = nullptr);
Value camera_value(const Camera& camera);

class Projector {
 public:
  Projector();
  Projector(const Projector&) = delete;
  Projector& operator=(const Projector&) = delete;

  // The camera and viewport as they are now; reads are recorded on `rec`. A field that does not
  // hold a sound value reads as its default.
  Camera camera(ReadRecorder* rec = nullptr) const;
  Viewport viewport(ReadRecorder* rec = nullptr) const;
  Projection project(Vec3 point, ReadRecorder* rec = nullptr) const {
    return ui::project(camera(rec), viewport(rec), point);
  }

  // Throws std::invalid_argument naming what is wrong (a field of view outside (0, 180), a size
  // that is not positive, a value that is not finite).
  void set_camera(const Camera& camera);
  void set_viewport(const Viewport& viewport);

  // The data behind them, for writers that set fields one at a time (a scenario step).
  DataTree& camera_tree() { return camera_; }
  const DataTree& camera_tree() const { return camera_; }
  const DataTree& viewport_tree() const { return viewport_; }

 private:
  DataTree camera_;
  DataTree viewport_;
};

}  // namespace ui

// World markers: a control that follows a point of the 3D world on screen.
//
// A "WorldMarker" component puts its control at the screen point of a world transform, projected
// by the client's projector of its world (runtime/client/projector.hpp). Its fields, each literal,
// bound or a state variable reference:
//   transform          the world transform followed, {"position": [x, y, z], "yaw": degrees},
//                      or a handle to a named one (runtime/client/transforms.hpp)
//   world              the world whose scene the transform stands in, projected through that
//                      world's camera (ClientData::projector): "BattleWorld" when not given,
//                      "BackgroundFxWorld" for the lobby's 3D scene
//   keep_on_screen     flag: a point off the screen (or behind the camera) holds the control
//                      at the screen edge toward it
//   border_indent      points kept between a held control and the screen edge (0)
//   indent_safe_area   flag: the device's safe-area insets count into that border (off)
//   scale_start_distance, scale_end_distance, start_scale, end_scale
//                      distance scale: the start scale at the start distance or nearer, the end
//                      scale at the end distance or farther, linear in between (world units);
//                      both scales must be given for it to apply
//   color_start_distance, color_end_distance, start_color, end_color
//                      distance colour, the same with colours, tinting the control and
//                      everything in it
//
// Placement, by the rules kept here and by layout:
//   - The point is on the screen when it lies ahead of the camera and inside the viewport.
//   - The control's pivot point (its centre when it has no pivot component) goes to the screen
//     point; the distance scale multiplies its scale transform about that pivot. A marker's
//     control is placed on the screen itself: its parent's layout does not place it.
//   - Held (keep on screen, point not on the screen): the point moves along the line from the
//     centre of the border rectangle (the viewport less the indent, and less the safe area when
//     it counts) toward the point until it meets that rectangle; the edge it meets is the snap
//     edge (at a corner, the top or bottom one). The control, as scaled, is then pushed inside
//     the rectangle. A point behind the camera is always held, toward the way the view would
//     turn to face it.
//   - Not held and not on the screen: the control stays at the point (off the screen); a point
//     behind the camera has no screen point, so it is put outside the screen in its direction.
//   - A transform that cannot be read, or a `world` naming none, puts the control outside the
//     screen, with a diagnostic;
//     a handle whose transform is gone puts it there without one.
//
// Exposed to bindings (DBExpose of the component type "WorldMarker"): `on_screen`, `left_snap`,
// `right_snap`, `top_snap`, `bottom_snap` (the edge a held control sits at), `distance` (world
// units), `position` (the screen point its pivot goes to, 2D vector) and `scale`.
#pragma once

#include <functional>
#include <optional>

#include "runtime/client/projector.hpp"
#include "runtime/data/data_tree.hpp"
#include "runtime/instance/control.hpp"
#include "runtime/values/value.hpp"

namespace ui::markers {

enum class Edge : std::uint8_t { None, Left, Right, Top, Bottom };

// A value that goes from `start` to `end` between two distances.
template <class T>
struct DistanceRange {
  double start_distance = 0;
  double end_distance = 0;
  T start{};
  T end{};
};

struct Settings {
  bool keep_on_screen = false;
  double border_indent = 0;
  bool indent_safe_area = false;
  std::optional<DistanceRange<double>> scale;
  std::optional<DistanceRange<Color>> color;
};

// The rectangle a held control stays inside, in screen points.
struct Bounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

struct Placement {
  bool placed = false;  // a transform was read; otherwise nothing below is meaningful
  Vec2 point;           // where the control's pivot goes
  bool on_screen = false;
  bool held = false;  // kept on screen; `edge` says where
  Edge edge = Edge::None;
  Bounds bounds;
  double distance = 0;
  double scale = 1;
  std::optional<Color> color;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The share between the two distances (0 at the start or nearer, 1 at the end or farther); an
// empty range is a step at its distance.
double range_share(double start_distance, double end_distance, double distance);
double at_distance(const DistanceRange<double>& r, double distance);
Color at_distance(const DistanceRange<Color>& r, double distance);

// Where a marker with these settings puts a projected point.
Placement place(const Projection& projection, const Viewport& viewport, const Settings& settings);

// A component's run-time state that puts its control on the screen as a world marker does (a
// world marker, or another facility that follows a world point, such as a damage number).
// Layout and drawing take the first such state of a control.
class PlacementSource {
 public:
  virtual ~PlacementSource() = default;
  virtual const Placement& placement() const = 0;
  // Changes whenever the placement does.
  virtual const DataTree& placement_tree() const = 0;
};

// The placement of the control's world marker (or other placement source) now, or null when it
// carries none.
const Placement* placement_of(const Control& c);
// Calls `changed` whenever the placement of the control's world marker changes (nothing when
// it carries none); the subscription ends with the returned object.
DataTree::Subscription on_placement_change(const Control& c, std::function<void()> changed);

}  // namespace ui::markers

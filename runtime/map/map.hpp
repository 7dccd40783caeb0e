// Minimaps, radars and the map markers on them.
//
// A control with a "Minimap" or "Radar" component is a map facility: it turns world positions
// into points on its own rectangle (runtime/map/projection.hpp has the rules):
//   Minimap  north_direction (degrees, absent: 0), zone_tl, zone_br (2D vectors, world x and z)
//   Radar    the same, and radius (world units, above 0) and rotate (flag: turn with the centre)
// A control with a "MapMarker" component is placed by the nearest facility above it, across
// prototype boundaries (repeater cells on a map): its centre lands on the point of its object.
//   object               a transform or a handle to one (runtime/client/transforms.hpp)
//   rotate               turn the control with the object's yaw
//   radar_center         the radar centres (and, rotating, turns) on this marker's object; the
//                        first flagged marker of a radar wins; without one the zone's centre
//   size_in_world_units  the control's size counts in world units: the map's scale applies
//   confined             on a radar, a point beyond the radius moves onto the rim (default on)
//   keep_on_screen, name recorded for the client; the stand-in never culls a marker
// A marker whose object is absent, misshapen or a stale handle is held hidden, without a fault
// (a misshapen one is named in a diagnostic); it shows again once its object resolves. A marker
// with no facility above it stays where layout puts it, with a diagnostic.
//
// A "ParentMaskMapping" (parent: a control name, parent_slot: a Sampler) checks, when its
// control is made, that the nearest ancestor of that name carries a sprite image in that slot;
// it reports a diagnostic otherwise. Masking itself is the renderer's and is not drawn.
#pragma once

#include <optional>

#include "runtime/client/transforms.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/map/projection.hpp"

namespace ui::maps {

// The nearest control above `c` (not `c` itself) that carries a minimap or a radar, or null.
const Control* facility_of(const Control& c);
bool is_marker(const Control& c);

// What a marker's place depends on, read now; reads go to `rec`.
struct MarkerInputs {
  const Control* facility = nullptr;
  std::optional<MapView> view;  // nothing when the facility's settings are unusable
  std::optional<WorldTransform> object;
  bool turn = false;
  bool world_size = false;
  bool confined = true;
};
MarkerInputs read_marker(UiRuntime& rt, const Control& marker, ReadRecorder* rec);
// Equal for inputs that place the marker the same way: what a watcher compares.
Value fingerprint(const MarkerInputs& in);

struct Placement {
  Vec2 centre;            // in points from the facility's top-left corner
  double angle = 0;       // degrees, clockwise
  Vec2 size_scale{1, 1};  // factors on the control's own size
};
// Where the marker goes on a facility of `map_size` points; nothing when it has no facility,
// usable settings or object.
std::optional<Placement> place(const MarkerInputs& in, Vec2 map_size);

}  // namespace ui::maps

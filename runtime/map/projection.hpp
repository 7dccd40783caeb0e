// From world positions to points on a minimap or a radar (private to the map folder and its
// tests).
//
// World positions are on the ground plane, x and z. A map's zone is the world rectangle from
// `zone_tl` to `zone_br`, (x, z) each: at north 0 the zone's corners land on the picture's
// top-left and bottom-right corners, x and z interpolated linearly between them. The north
// direction turns the zone about its centre (in world units, so shapes keep their angles) and
// the box around the turned zone fills the picture: at north 90 the world direction that pointed
// right at north 0 points up, and the zone's width lies along the picture's height. Angles on
// the picture grow clockwise; an object's yaw is clockwise on the picture at north 0, 0 pointing
// up.
//
// A radar shows the circle of `radius` world units about its centre object (the zone's centre
// without one) in the largest circle that fits its rectangle, the axes oriented as on the minimap.
// It turns by the north direction, or, while it rotates and has a centre, by the centre's yaw,
// so that the centre object faces up.
#pragma once

#include <optional>
#include <string>

#include "runtime/client/projector.hpp"
#include "runtime/values/value.hpp"

namespace ui::maps {

struct MapView {
  Vec2 zone_tl, zone_br;  // world (x, z)
  double north = 0;       // degrees
  bool radar = false;
  double radius = 0;  // world units
  bool rotate = false;
  std::optional<WorldTransform> centre;
};

// What is wrong with a view's settings (an empty zone, a radar without a positive radius), or
// nothing.
std::string check(const MapView& v);

struct Projected {
  Vec2 point;        // in points from the map's top-left corner
  double turn = 0;   // degrees, clockwise: how the map turns an object's yaw
  Vec2 scale{1, 1};  // points per world unit along the picture's axes
};

// The point of a world position on a map of `size` points. A confined position beyond a radar's
// radius is moved onto the radar's rim, along the same bearing. `v` must pass `check`.
Projected project(const MapView& v, Vec2 size, const WorldTransform& t, bool confined);

}  // namespace ui::maps

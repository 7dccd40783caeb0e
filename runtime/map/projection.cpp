#include "runtime/map/projection.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ui::maps {

namespace {

// Turns `d` by `degrees`, clockwise on screen (y grows downwards).
Vec2 turned(Vec2 d, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  const double c = std::cos(a), s = std::sin(a);
  return {d.x * c - d.y * s, d.x * s + d.y * c};
}

double sign(double v) {
  return v < 0 ? -1.0 : 1.0;
}

}  // namespace

std::string check(const MapView& v) {
  if (!(v.zone_br.x != v.zone_tl.x && v.zone_br.y != v.zone_tl.y))
    return "the zone from zone_tl to zone_br is empty on an axis";
  if (v.radar && !(v.radius > 0)) return "a radar's radius must be above 0 world units";
  return {};
}

Projected project(const MapView& v, Vec2 size, const WorldTransform& object, bool confined) {
  const Vec3& t = object.position;
  const double dx = v.zone_br.x - v.zone_tl.x;
  const double dz = v.zone_br.y - v.zone_tl.y;
  const Vec2 mid{size.x / 2, size.y / 2};
  Projected p;
  const Vec2 zone_mid{(v.zone_tl.x + v.zone_br.x) / 2, (v.zone_tl.y + v.zone_br.y) / 2};
  if (!v.radar) {
    // The zone turns about its centre in world units; the box around the turned zone fills the
    // picture (at a quarter turn the zone's width lies along the picture's height).
    p.turn = -v.north;
    const double a = p.turn * std::numbers::pi / 180;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    p.scale = {size.x / (std::abs(dx) * c + std::abs(dz) * s),
               size.y / (std::abs(dx) * s + std::abs(dz) * c)};
    const Vec2 d = turned({(t.x - zone_mid.x) * sign(dx), (t.z - zone_mid.y) * sign(dz)}, p.turn);
    p.point = {mid.x + d.x * p.scale.x, mid.y + d.y * p.scale.y};
    return p;
  }
  const double rim = std::min(size.x, size.y) / 2;
  const double k = rim / v.radius;
  const Vec2 centre = v.centre ? Vec2{v.centre->position.x, v.centre->position.z} : zone_mid;
  p.turn = v.rotate && v.centre ? -v.centre->yaw : -v.north;
  Vec2 d = turned({(t.x - centre.x) * sign(dx) * k, (t.z - centre.y) * sign(dz) * k}, p.turn);
  if (confined) {
    const double len = std::hypot(d.x, d.y);
    if (len > rim) d = {d.x * rim / len, d.y * rim / len};
  }
  p.point = {mid.x + d.x, mid.y + d.y};
  p.scale = {k, k};
  return p;
}

}  // namespace ui::maps

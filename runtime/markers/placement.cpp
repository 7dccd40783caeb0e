// Where a world marker puts its point: on the screen, held at an edge, or beyond it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/markers/world_marker.hpp"

namespace ui::markers {

double range_share(double start_distance, double end_distance, double distance) {
  if (end_distance == start_distance) return distance < start_distance ? 0.0 : 1.0;
  return std::clamp((distance - start_distance) / (end_distance - start_distance), 0.0, 1.0);
}

double at_distance(const DistanceRange<double>& r, double distance) {
  const double t = range_share(r.start_distance, r.end_distance, distance);
  return r.start + (r.end - r.start) * t;
}

Color at_distance(const DistanceRange<Color>& r, double distance) {
  const double t = range_share(r.start_distance, r.end_distance, distance);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return Color(mix(r.start.r, r.end.r), mix(r.start.g, r.end.g), mix(r.start.b, r.end.b),
               mix(r.start.a, r.end.a));
}

namespace {

Bounds border_of(const Viewport& v, const Settings& s) {
  const auto& safe = v.safe_area;
  const double on = s.indent_safe_area ? 1.0 : 0.0;
  Bounds b{s.border_indent + on * safe[0], s.border_indent + on * safe[1],
           v.width - s.border_indent - on * safe[2], v.height - s.border_indent - on * safe[3]};
  // An indent wider than the screen leaves the middle line.
  if (b.left > b.right) b.left = b.right = (b.left + b.right) / 2;
  if (b.top > b.bottom) b.top = b.bottom = (b.top + b.bottom) / 2;
  return b;
}

// How far along `d` from the centre of a rectangle of half sizes `hw`, `hh` its border lies,
// and which side of it that is.
struct Exit {
  double t = 0;
  Edge edge = Edge::None;
};

Exit exit_of(Vec2 d, double hw, double hh) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  const double tx = d.x != 0 ? hw / std::abs(d.x) : kNever;
  const double ty = d.y != 0 ? hh / std::abs(d.y) : kNever;
  if (tx < ty) return {tx, d.x < 0 ? Edge::Left : Edge::Right};
  return {ty, d.y < 0 ? Edge::Top : Edge::Bottom};
}

}  // namespace

Placement place(const Projection& p, const Viewport& v, const Settings& s) {
  Placement out;
  out.placed = true;
  out.distance = p.distance;
  if (s.scale) out.scale = at_distance(*s.scale, p.distance);
  if (s.color) out.color = at_distance(*s.color, p.distance);
  out.bounds = border_of(v, s);
  out.on_screen = p.in_front && p.point.x >= 0 && p.point.x <= v.width && p.point.y >= 0 &&
                  p.point.y <= v.height;
  if (out.on_screen) {
    out.point = p.point;
    return out;
  }
  const Vec2 zero{};
  if (s.keep_on_screen) {
    const Bounds& b = out.bounds;
    const Vec2 centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    Vec2 d = p.in_front ? Vec2{p.point.x - centre.x, p.point.y - centre.y} : p.direction;
    if (d == zero) d = {0, 1};
    const Exit e = exit_of(d, (b.right - b.left) / 2, (b.bottom - b.top) / 2);
    // A point in front within the border already (an indent that reaches beyond the screen)
    // stays where it is; behind the camera the direction has no length to keep to.
    const double t = p.in_front ? std::min(e.t, 1.0) : e.t;
    out.point = {centre.x + d.x * t, centre.y + d.y * t};
    out.held = true;
    out.edge = e.edge;
    return out;
  }
  if (p.in_front) {
    out.point = p.point;
    return out;
  }
  // Behind the camera there is no screen point: out beyond the edge on its side, as far again.
  const Vec2 centre{v.width / 2, v.height / 2};
  const Vec2 d = p.direction == zero ? Vec2{0, 1} : p.direction;
  const Exit e = exit_of(d, v.width, v.height);
  out.point = {centre.x + d.x * e.t, centre.y + d.y * e.t};
  return out;
}

}  // namespace ui::markers

/*
 * Projects world points onto a screen and converts cameras, vectors and transforms to and from
 * record values. A Projector keeps its camera and viewport as data trees: the setters validate and
 * then write a whole record, while the getters rebuild a struct, use defaults for unusable fields
 * and pass the recorder to each read. read_camera and read_world_transform are strict instead,
 * returning nullopt and a reason. project works on plain structs and touches no tree.
 */
#include "runtime/client/projector.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;

// The kind is tested first, so number() is asked only of numbers; NaN and infinity are refused.
bool finite_number(const Value& v) {
  return v.is_number() && std::isfinite(v.number());
}

Value vec3_value(Vec3 v) {
  return Value(list(v.x, v.y, v.z));
}

double dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Value member(const DataTree& tree, std::string_view name, ReadRecorder* rec) {
  return to_value(tree.root().member(name, rec), rec);
}

double number_or(const Value& v, double fallback) {
  return finite_number(v) ? v.number() : fallback;
}

void check_finite(double v, const char* what) {
  if (!std::isfinite(v)) throw std::invalid_argument(std::string(what) + " must be finite");
}

}  // namespace

// Three finite numbers in a plain list.
std::optional<Vec3> read_vec3(const Value& v) {
  // The tests run left to right, so record() is reached only for records. One named field is
  // enough to refuse the value, even beside three numbers.
  if (!v.is_record() || !v.record().named().empty() || v.record().positional().size() != 3)
    return std::nullopt;
  const auto& p = v.record().positional();
  for (const Value& x : p)
    if (!finite_number(x)) return std::nullopt;
  return Vec3{p[0].number(), p[1].number(), p[2].number()};
}

std::optional<WorldTransform> read_world_transform(const Value& v, std::string* fault) {
  // fault may be null when the caller needs no reason; on success it is left untouched.
  auto fail = [&](std::string why) -> std::optional<WorldTransform> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  if (!v.is_record() || !v.record().positional().empty())
    return fail("a world transform is {\"position\": [x, y, z], \"yaw\": degrees}, not " +
                dump_scalar(v));
  const Record& r = v.record();
  const std::optional<Vec3> position = read_vec3(r.get("position"));
  if (!position)
    return fail("a world transform's position is a list of three numbers, not " +
                dump_scalar(r.get("position")));
  const Value& yaw = r.get("yaw");
  // A missing yaw means 0, but one that is present and not a finite number fails the whole
  // transform.
  if (!yaw.is_absent() && !finite_number(yaw))
    return fail("a world transform's yaw is a number of degrees, not " + dump_scalar(yaw));
  return WorldTransform{*position, number_or(yaw, 0)};
}

Value world_transform_value(const WorldTransform& t) {
  return Value(Record{{"position", vec3_value(t.position)}, {"yaw", t.yaw}});
}

Projection project(const Camera& camera, const Viewport& viewport, Vec3 point) {
  const double yaw = camera.yaw * kRadians, pitch = camera.pitch * kRadians;
  // The three axes are perpendicular unit vectors, so dot products with them give camera
  // coordinates. At yaw 0 and pitch 0 the camera looks along +z with +x to the right and +y up;
  // yaw 90 turns it to look along +x, and positive pitch looks up.
  const Vec3 forward{std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                     std::cos(yaw) * std::cos(pitch)};
  const Vec3 right{std::cos(yaw), 0, -std::sin(yaw)};
  const Vec3 up{-std::sin(yaw) * std::sin(pitch), std::cos(pitch),
                -std::cos(yaw) * std::sin(pitch)};
  const Vec3 d{point.x - camera.position.x, point.y - camera.position.y,
               point.z - camera.position.z};
  const double cx = dot(d, right), cy = dot(d, up), cz = dot(d, forward);

  Projection out;
  out.distance = std::sqrt(dot(d, d));
  const double half_w = viewport.width / 2, half_h = viewport.height / 2;
  // A point must lie a little ahead: at the camera's own plane the picture has no place for it.
  constexpr double kNearPlane = 1e-6;
  if (cz > kNearPlane) {
    // Scales so that a point at half the fov lands on the side edge. With width 1920 and fov 90,
    // focal is 960; a point at cx 1, cz 2 lies 480 right of the centre, at x 1440. The minus on cy
    // is there because screen y grows downwards.
    const double focal = half_w / std::tan(camera.fov * kRadians / 2);
    out.in_front = true;
    out.direction = {focal * cx / cz, -focal * cy / cz};
    out.point = {half_w + out.direction.x, half_h + out.direction.y};
  } else if (cx != 0 || cy != 0) {
    // Beside or behind the camera there is no screen point, so only the side is given, in world
    // units rather than pixels. A point exactly at the camera gets no direction from any branch.
    out.direction = {cx, -cy};
  } else if (out.distance > 0) {
    out.direction = {0, 1};  // straight behind: no side is nearer, so the bottom edge
  }
  return out;
}

// An empty string means the camera is usable.
std::string camera_fault(const Camera& c) {
  for (double v : {c.position.x, c.position.y, c.position.z, c.yaw, c.pitch, c.fov})
    if (!std::isfinite(v)) return "the camera's position, yaw, pitch and fov must be finite";
  // project divides by the tangent of half the fov, which is 0 at fov 0 and grows without bound
  // towards 180, so both ends are excluded.
  if (!(c.fov > 0 && c.fov < 180))
    return "the camera's fov is a horizontal field of view in degrees, above 0 and below 180";
  return {};
}

std::optional<Camera> read_camera(const Value& v, std::string* fault) {
  auto fail = [&](std::string why) -> std::optional<Camera> {
    if (fault) *fault = std::move(why);
    return std::nullopt;
  };
  if (!v.is_record() || !v.record().positional().empty())
    return fail("a camera is {\"position\": [x, y, z], \"yaw\", \"pitch\", \"fov\"}, not " +
                dump_scalar(v));
  const Record& r = v.record();
  // Unknown names are refused, so a misspelt "Fov" is reported rather than silently leaving the
  // default in place.
  for (const auto& [k, x] : r.named())
    if (k != "position" && k != "yaw" && k != "pitch" && k != "fov")
      return fail("a camera has no field \"" + k + "\" (it has position, yaw, pitch and fov)");
  Camera c;
  if (const Value& p = r.get("position"); !p.is_absent()) {
    const std::optional<Vec3> at = read_vec3(p);
    if (!at) return fail("a camera's position is a list of three numbers, not " + dump_scalar(p));
    c.position = *at;
  }
  // Each key is paired with the field it fills; an absent one keeps the default from Camera.
  for (auto [key, slot] : {std::pair{"yaw", &c.yaw}, {"pitch", &c.pitch}, {"fov", &c.fov}}) {
    const Value& x = r.get(key);
    if (x.is_absent()) continue;
    if (!finite_number(x))
      return fail(std::string("a camera's ") + key + " is a number of degrees, not " +
                  dump_scalar(x));
    *slot = x.number();
  }
  // Catches what the loop lets through, such as a fov of 180, which is a finite number but out of
  // range.
  if (std::string why = camera_fault(c); !why.empty()) return fail(std::move(why));
  return c;
}

Value camera_value(const Camera& c) {
  return Value(Record{
      {"position", vec3_value(c.position)}, {"yaw", c.yaw}, {"pitch", c.pitch}, {"fov", c.fov}});
}

Projector::Projector() : camera_("camera"), viewport_("viewport") {
  // Going through the setters fills both trees with the defaults, so there are fields to read from
  // the start.
  set_camera(Camera{});
  set_viewport(Viewport{});
}

Camera Projector::camera(ReadRecorder* rec) const {
  Camera c;
  if (auto p = read_vec3(member(camera_, "position", rec))) c.position = *p;
  c.yaw = number_or(member(camera_, "yaw", rec), c.yaw);
  c.pitch = number_or(member(camera_, "pitch", rec), c.pitch);
  const double fov = number_or(member(camera_, "fov", rec), c.fov);
  // A fov of 200 in the tree is ignored and the default kept, so project gets an angle it can work
  // with.
  if (fov > 0 && fov < 180) c.fov = fov;
  return c;
}

Viewport Projector::viewport(ReadRecorder* rec) const {
  Viewport v;
  const double w = number_or(member(viewport_, "width", rec), v.width);
  const double h = number_or(member(viewport_, "height", rec), v.height);
  if (w > 0) v.width = w;
  if (h > 0) v.height = h;
  const Value safe = member(viewport_, "safe_area", rec);
  // Only a list of exactly four is used, and each bad entry becomes 0: 10, -5, a text and 20 read
  // as 10, 0, 0 and 20.
  if (safe.is_record() && safe.record().positional().size() == 4)
    for (std::size_t i = 0; i < 4; ++i)
      v.safe_area[i] = std::max(0.0, number_or(safe.record().positional()[i], 0));
  return v;
}

void Projector::set_camera(const Camera& c) {
  // Checked before the write, so a refused camera leaves the previous one in force.
  if (const std::string fault = camera_fault(c); !fault.empty()) throw std::invalid_argument(fault);
  camera_.set(Path{}, camera_value(c));
}

void Projector::set_viewport(const Viewport& v) {
  check_finite(v.width, "the viewport's width");
  check_finite(v.height, "the viewport's height");
  if (!(v.width > 0) || !(v.height > 0))
    throw std::invalid_argument("the viewport's width and height must be positive");
  // The negated comparison also catches NaN, for which every ordering test is false; infinity
  // needs the second test.
  for (double inset : v.safe_area)
    if (!(inset >= 0) || !std::isfinite(inset))
      throw std::invalid_argument("the viewport's safe area insets must be numbers of at least 0");
  const auto& s = v.safe_area;
  // Written as one record in a single set, so size and safe area change together.
  viewport_.set(Path{}, Value(Record{{"width", v.width},
                                     {"height", v.height},
                                     {"safe_area", Value(list(s[0], s[1], s[2], s[3]))}}));
}

}  // namespace ui

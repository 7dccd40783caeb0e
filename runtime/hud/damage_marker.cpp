// The damage marker: the place, life, tint and pop of a floating damage number.

#include <algorithm>
#include <cmath>

#include "runtime/flow/triggers.hpp"
#include "runtime/hud/hud.hpp"
#include "runtime/hud/registration.hpp"
#include "runtime/instance/child_lifetime.hpp"
#include "runtime/markers/world_marker.hpp"
#include "runtime/values/dump.hpp"

namespace ui::hud {

namespace {

// Float sums of frame times fall short of a whole number of seconds by a rounding error.
constexpr double kTimeSlack = 1e-9;

struct DamageMarkerState final : ComponentState, ChildLifetime, markers::PlacementSource {
  explicit DamageMarkerState(const std::string& path) : tree(path + " damage marker") {}

  double started = 0;
  markers::Placement where;
  DataTree tree;  // stamps every move of the placement
  std::string fault;

  void restart(UiRuntime& rt, Control&) override { started = rt.time(); }
  bool ended(const UiRuntime& rt) const override {
    return rt.time() - started + kTimeSlack >= kDamageMarkerLifetime;
  }
  const markers::Placement& placement() const override { return where; }
  const DataTree& placement_tree() const override { return tree; }

  void publish(const markers::Placement& p) {
    if (p == where) return;
    where = p;
    tree.set(Path{}, Value(Record{{"x", p.point.x}, {"y", p.point.y}, {"scale", p.scale}}));
  }
};

double age_of(const UiRuntime& rt, const DamageMarkerState& s) {
  return std::clamp(rt.time() - s.started, 0.0, kDamageMarkerLifetime);
}

class DamageMarkerBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto owned = std::make_unique<DamageMarkerState>(c.path());
    DamageMarkerState& state = *owned;
    state.started = rt.time();
    c.set_state(i, std::move(owned));
    // What the placement starts from follows the marker's fields and the camera; the life moves
    // it on every frame.
    auto start = std::make_shared<Value>();
    *start = rt.watch_with(
        c, [&rt, &c, i](ReadRecorder* rec) { return start_point(rt, c, i, rec); },
        [&rt, &c, i, &state, start](const Value& v) {
          *start = v;
          state.publish(place(rt, c, i, state, v));
        });
    state.publish(place(rt, c, i, state, *start));
    rt.add_ticker(
        c, [&rt, &c, i, &state, start](double) { state.publish(place(rt, c, i, state, *start)); });
  }

 private:
  // The screen point of the hit, with the way the number drifts (away from the avatar on the
  // screen), as {"x", "y", "drift"}; absent while there is no hit to place (a spare control) or
  // the hit lies behind the camera.
  static Value start_point(UiRuntime& rt, Control& c, std::size_t i, ReadRecorder* rec) {
    const Value hit = rt.eval(c, c.component(i).field("initial_hit_position"), rec);
    if (hit.is_absent()) return Value();
    auto* state = c.state_as<DamageMarkerState>(i);
    const std::optional<Vec3> at = read_vec3(hit);
    if (!at) {
      const std::string fault =
          "the hit position is a list of three numbers, not " + dump_scalar(hit);
      if (state && state->fault != fault) {
        rt.diagnostics().add(component_source(c, i), fault + "; the number is not shown");
        state->fault = fault;
      }
      return Value();
    }
    if (state) state->fault.clear();
    const Projector& projector = rt.data().projector();
    const Projection p = projector.project(*at, rec);
    if (!p.in_front) return Value();
    double drift = 0;
    const Value avatar = rt.eval(c, c.component(i).field("initial_avatar_position"), rec);
    if (const std::optional<Vec3> from = read_vec3(avatar)) {
      const Projection a = projector.project(*from, rec);
      if (a.in_front && a.point.x != p.point.x) drift = a.point.x < p.point.x ? 1 : -1;
    }
    return Value(Record{{"x", p.point.x}, {"y", p.point.y}, {"drift", drift}});
  }

  static markers::Placement place(UiRuntime& rt, Control& c, std::size_t i,
                                  const DamageMarkerState& s, const Value& start) {
    markers::Placement p;
    p.placed = true;
    const Viewport viewport = rt.data().projector().viewport();
    if (!start.is_record()) {
      // Outside the screen, wherever the control's pivot lies in it.
      p.point = {-viewport.width, -viewport.height};
      return p;
    }
    const std::optional<DamageLook> look = damage_look(rt, c);
    const double life = age_of(rt, s) / kDamageMarkerLifetime;
    const Value sort = rt.field(c, i, "sort_index");
    const double index = sort.is_number() && std::isfinite(sort.number()) ? sort.number() : 0;
    p.point = {start.get("x").number() + start.get("drift").number() * kDamageDrift * life,
               start.get("y").number() - kDamageRise * life - kSortSpacing * index};
    p.on_screen = p.point.x >= 0 && p.point.y >= 0 && p.point.x <= viewport.width &&
                  p.point.y <= viewport.height;
    p.scale = look ? look->scale : 1;
    return p;
  }
};

}  // namespace

std::optional<DamageLook> damage_look(UiRuntime& rt, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const auto* s = dynamic_cast<const DamageMarkerState*>(c.state(i));
    if (!s) continue;
    DamageLook look;
    look.age = age_of(rt, *s);
    const double life = look.age / kDamageMarkerLifetime;
    const double alpha =
        life <= kDamageFadeStart ? 1.0 : std::max(0.0, (1 - life) / (1 - kDamageFadeStart));
    const Value base = rt.field(c, i, "color");
    const Color colour = base.is_color() ? base.color() : Color(1, 1, 1, 1);
    look.tint = Color(colour.r, colour.g, colour.b, colour.a * alpha);
    const Value cross = rt.field(c, i, "cross_scale");
    const double cross_scale = cross.is_number() && cross.number() > 0 ? cross.number() : 1.0;
    const bool popped = truthy(rt.field(c, i, "equipment_destroyed"));
    const double pop = std::min(1.0, look.age / kPopSeconds);
    look.scale = cross_scale * (popped ? kEquipmentPopScale + (1 - kEquipmentPopScale) * pop : 1.0);
    return look;
  }
  return std::nullopt;
}

void add_damage_marker_behavior(BehaviorTable& table) {
  table.add("DamageMarker", std::make_unique<DamageMarkerBehavior>());
}

}  // namespace ui::hud

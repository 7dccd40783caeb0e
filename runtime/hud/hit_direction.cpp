// The hit direction marker: the turn of a control toward where a hit came from, as seen from
// the view.

#include <cmath>
#include <numbers>

#include "runtime/flow/triggers.hpp"
#include "runtime/hud/hud.hpp"
#include "runtime/hud/registration.hpp"
#include "runtime/values/dump.hpp"

namespace ui::hud {

namespace {

constexpr std::string_view kKind = "HitDirectionMarker";

struct TurnState final : ComponentState {
  explicit TurnState(const std::string& path) : tree(path + " hit direction") {
    tree.set(Path{}, Value(0.0));
  }
  double angle = 0;
  DataTree tree;  // the angle, for those that follow its changes
  std::string fault;
};

class HitDirectionBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto owned = std::make_unique<TurnState>(c.path());
    TurnState& state = *owned;
    c.set_state(i, std::move(owned));
    const auto publish = [&state](const Value& v) {
      state.angle = v.number();
      state.tree.set(Path{}, v);
    };
    publish(rt.watch_with(
        c, [&rt, &c, i](ReadRecorder* rec) { return Value(compute(rt, c, i, rec)); }, publish));
  }

 private:
  static double compute(UiRuntime& rt, const Control& c, std::size_t i, ReadRecorder* rec) {
    const Value azimuth = rt.eval(c, c.component(i).field("azimuth"), rec);
    auto* state = c.state_as<TurnState>(i);
    if (!azimuth.is_number() || !std::isfinite(azimuth.number())) {
      // A spare child holds no azimuth until its first event.
      if (!azimuth.is_absent() && state && state->fault.empty()) {
        state->fault = "the azimuth is " + dump_scalar(azimuth) + ", not a number";
        rt.diagnostics().add(component_source(c, i), state->fault);
      }
      return state ? state->angle : 0;
    }
    if (state) state->fault.clear();
    // Without updates the view is read without following it: the turn is the one taken when
    // the azimuth came.
    const bool follow = truthy(rt.eval(c, c.component(i).field("update_angle"), rec));
    const double yaw = rt.data().projector().camera(follow ? rec : nullptr).yaw;
    return screen_angle(azimuth.number(), yaw);
  }
};

}  // namespace

double screen_angle(double azimuth, double view_yaw) {
  double degrees = std::fmod(azimuth - view_yaw - 90, 360.0);
  if (degrees <= -180) degrees += 360;
  if (degrees > 180) degrees -= 360;
  return degrees * std::numbers::pi / 180;
}

const double* turn_of(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (const auto* s = c.state_as<TurnState>(i)) return &s->angle;
  return nullptr;
}

DataTree::Subscription on_turn_change(const Control& c, std::function<void()> changed) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (const auto* s = c.state_as<TurnState>(i))
        return s->tree.subscribe([changed = std::move(changed)](
                                     const DataTree&, std::span<const std::string>) { changed(); });
  return {};
}

void add_hit_direction_behavior(BehaviorTable& table) {
  table.add(std::string(kKind), std::make_unique<HitDirectionBehavior>());
}

}  // namespace ui::hud

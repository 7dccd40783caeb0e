/*
 * Keeps, for each particle component, whether its effect plays and when it last started, in a
 * state object held in the control's component slot. Attaching fills that state and watches the
 * one value that switches it; from then on changes arrive through the watch callback. Status
 * queries hand out a copy, while a restart counts a new start and leaves the on/off flag as it
 * was.
 */
#include "runtime/effects/particles.hpp"

#include "runtime/effects/registration.hpp"
#include "runtime/instance/areas.hpp"
#include "runtime/values/enums/drawing.hpp"

namespace ui::effects {

namespace {

constexpr std::string_view kKind = "ParticleEffect";

struct EffectState final : ComponentState {
  ParticleStatus status;

  // Only a change from off to on counts as a start: the values on, on, off, on give two starts,
  // and the repeated on leaves `started_at` alone. The test must come before the assignment, which
  // overwrites the old flag it compares with.
  void set_playing(UiRuntime& rt, bool on) {
    if (on && !status.playing) start(rt);
    status.playing = on;
  }
  void start(UiRuntime& rt) {
    ++status.starts;
    status.started_at = rt.time();
  }
};

bool playing(const Value& v) {
  return v.is_absent() || truthy(v);
}

// A declared state that reads nothing (a state entry that sets no particle state) plays nothing.
bool state_playing(const Value& v) {
  return v.is_enum() && v.enum_value() == ParticleState.PLAYING;
}

class ParticleEffectBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto owned = std::make_unique<EffectState>();
    // Taken before the move: the control receives the same heap object, so this reference stays
    // good for the watch callbacks below as long as the state stays in its slot.
    EffectState& s = *owned;
    c.set_state(i, std::move(owned));
    const Value effect = rt.field(c, i, "effect");
    s.status.effect = effect.is_text() ? effect.text() : std::string();
    const Value stop = rt.field(c, i, "stop_at_once");
    s.status.stop_at_once = stop.is_flag() && stop.flag();
    const Value size_name = rt.field(c, i, "size_name");
    if (size_name.is_text()) s.status.size_name = size_name.text();
    const ComponentTemplate& t = c.component(i);
    // `state` wins when both fields are given; `playing` is then not watched at all.
    if (present(t.field("state"))) {
      const Value on = rt.watch(c, t.field("state"),
                                [&rt, &s](const Value& v) { s.set_playing(rt, state_playing(v)); });
      s.set_playing(rt, state_playing(on));
      return;
    }
    const Value on = rt.watch(c, t.field("playing"),
                              [&rt, &s](const Value& v) { s.set_playing(rt, playing(v)); });
    s.set_playing(rt, playing(on));
  }
};

}  // namespace

std::optional<ParticleStatus> particle_status(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (const auto* s = c.state_as<EffectState>(i)) return s->status;
  return std::nullopt;
}

std::size_t restart_particles(UiRuntime& rt, Control& c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (auto* s = c.state_as<EffectState>(i); s && s->status.playing) {
        s->start(rt);
        ++n;
      }
  // A nested prototype's root is skipped along with everything below it. `c` itself is not tested,
  // so calling this on a prototype root still covers its own controls.
  for (const auto& child : c.children())
    if (!child->is_prototype_root()) n += restart_particles(rt, *child);
  return n;
}

}  // namespace ui::effects

namespace ui {

void register_effect_behaviors(BehaviorTable& table) {
  table.add(effects::kKind, std::make_unique<effects::ParticleEffectBehavior>());
  effects::add_skeletal_behaviors(table);
  effects::add_world_loaded_behavior(table);
}

}  // namespace ui

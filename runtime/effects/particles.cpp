#include "runtime/effects/particles.hpp"

#include "runtime/instance/areas.hpp"

namespace ui::effects {

namespace {

constexpr std::string_view kKind = "ParticleEffect";

struct ParticleState final : ComponentState {
  ParticleStatus status;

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

class ParticleEffectBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto owned = std::make_unique<ParticleState>();
    ParticleState& s = *owned;
    c.set_state(i, std::move(owned));
    const Value effect = rt.field(c, i, "effect");
    s.status.effect = effect.is_text() ? effect.text() : std::string();
    const Value on = rt.watch(c, c.component(i).field("playing"),
                              [&rt, &s](const Value& v) { s.set_playing(rt, playing(v)); });
    s.set_playing(rt, playing(on));
  }
};

}  // namespace

std::optional<ParticleStatus> particle_status(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (const auto* s = c.state_as<ParticleState>(i)) return s->status;
  return std::nullopt;
}

std::size_t restart_particles(UiRuntime& rt, Control& c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (auto* s = c.state_as<ParticleState>(i); s && s->status.playing) {
        s->start(rt);
        ++n;
      }
  for (const auto& child : c.children())
    if (!child->is_prototype_root()) n += restart_particles(rt, *child);
  return n;
}

}  // namespace ui::effects

namespace ui {

void register_effect_behaviors(BehaviorTable& table) {
  table.add(effects::kKind, std::make_unique<effects::ParticleEffectBehavior>());
}

}  // namespace ui

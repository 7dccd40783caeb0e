// The action runner: plays an animation file on its control when its trigger fires.

#include <algorithm>
#include <cmath>

#include "runtime/flow/triggers.hpp"
#include "runtime/states/registration.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums.hpp"

namespace ui {
namespace states_detail {
namespace {

constexpr std::string_view kKind = "ActionRunner";

struct RunnerState final : ComponentState {
  std::shared_ptr<const AnimationManifest> playing;
  double started = 0;
  bool reported = false;
  std::size_t plays = 0;
  const DataTree* events = nullptr;  // the world events it answers, when it names a type
  std::size_t seen = 0;
};

class ActionRunnerBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<RunnerState>());
    const Value& type = c.component(i).field("event_type");
    if (type.is_text()) {
      watch_events(rt, c, i, type.text());
      return;
    }
    if (listens_to(rt, c, i, Trigger.CREATION)) start(rt, c, i);
  }
  void trigger(UiRuntime& rt, Control& c, std::size_t i, const Value& fired) const override {
    // Creation fires from `ready`, once; a runner on world events answers nothing else.
    if (fired == Value(Trigger.CREATION) || c.component(i).field("event_type").is_text()) return;
    if (listens_to(rt, c, i, fired)) start(rt, c, i);
  }

 private:
  // Plays once for every event of the type posted after the control was made: one that came
  // before belongs to a moment the control never saw.
  static void watch_events(UiRuntime& rt, Control& c, std::size_t i, const std::string& type) {
    const Value& w = c.component(i).field("world");
    const std::string world_name = w.is_text() ? w.text() : std::string("BattleWorld");
    World* world = nullptr;
    try {
      world = &rt.data().world(world_name);
    } catch (const std::invalid_argument& e) {
      rt.diagnostics().add(component_source(c, i), e.what());
      return;
    }
    auto* s = c.state_as<RunnerState>(i);
    s->events = &world->events(type);
    s->seen = s->events->root().size();
    rt.watch_with(
        c,
        [events = s->events](ReadRecorder* rec) {
          return to_value(events->root().member("length", rec), rec);
        },
        [&rt, &c, i](const Value&) {
          auto* st = c.state_as<RunnerState>(i);
          const std::size_t now = st->events->root().size();
          // A cleared queue starts over without playing.
          const bool grew = now > st->seen;
          st->seen = now;
          if (grew) start(rt, c, i);
        });
  }

  static void start(UiRuntime& rt, Control& c, std::size_t i) {
    auto* s = c.state_as<RunnerState>(i);
    if (!s) return;
    const Value path = rt.field(c, i, "animation");
    if (!path.is_text() || path.text().empty()) {
      if (!path.is_absent())
        rt.diagnostics().add(component_source(c, i), "`animation` must be an asset path");
      return;
    }
    const AnimationLibrary::Lookup& found = animations(rt).find(path.text());
    if (!found.manifest) {
      if (!s->reported)
        rt.diagnostics().add(component_source(c, i),
                             "no animation file at \"" + path.text() + "\"" +
                                 (found.error.empty() ? "" : ": " + found.error) +
                                 "; nothing plays");
      s->reported = true;
      return;
    }
    s->playing = found.manifest;
    s->started = rt.time();
    ++s->plays;
  }
};

}  // namespace

void add_action_runner_behavior(BehaviorTable& table) {
  table.add(kKind, std::make_unique<ActionRunnerBehavior>());
}

}  // namespace states_detail

std::size_t action_plays(const Control& c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != states_detail::kKind) continue;
    if (const auto* s = c.state_as<states_detail::RunnerState>(i)) n += s->plays;
  }
  return n;
}

double action_alpha(const UiRuntime& rt, const Control& c) {
  double alpha = 1;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != states_detail::kKind) continue;
    const auto* s = c.state_as<states_detail::RunnerState>(i);
    if (!s || !s->playing) continue;
    const AnimationManifest& m = *s->playing;
    double t = rt.time() - s->started;
    if (m.loop && m.duration > 0) t = std::fmod(t, m.duration);
    if (t > m.duration) continue;  // played out: back at rest
    const Value v = m.sample("alpha", t, Value(1.0), Value(1.0));
    if (v.is_number() && std::isfinite(v.number())) alpha *= std::clamp(v.number(), 0.0, 1.0);
  }
  return alpha;
}

}  // namespace ui

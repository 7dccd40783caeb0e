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
};

class ActionRunnerBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<RunnerState>());
    if (listens_to(rt, c, i, Trigger.CREATION)) start(rt, c, i);
  }
  void trigger(UiRuntime& rt, Control& c, std::size_t i, const Value& fired) const override {
    // Creation fires from `ready`, once.
    if (fired == Value(Trigger.CREATION)) return;
    if (listens_to(rt, c, i, fired)) start(rt, c, i);
  }

 private:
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
  }
};

}  // namespace

void add_action_runner_behavior(BehaviorTable& table) {
  table.add(kKind, std::make_unique<ActionRunnerBehavior>());
}

}  // namespace states_detail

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

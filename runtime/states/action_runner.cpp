// The action runner: plays an animation file on its control when its trigger fires.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "runtime/effects/skeletal.hpp"
#include "runtime/flow/driven.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/states/holder.hpp"
#include "runtime/states/registration.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums.hpp"

namespace ui {
namespace states_detail {
namespace {

constexpr std::string_view kKind = "ActionRunner";

// The tracks a file moves on its control, beside the state variables of the control's holders.
constexpr std::array<std::string_view, 5> kTracks{"alpha", "color", "scale", "position",
                                                  "rotation"};
constexpr bool is_pose_track(std::string_view t) {
  return t == "scale" || t == "position" || t == "rotation";
}

struct RunnerState final : ComponentState {
  std::shared_ptr<const AnimationManifest> playing;
  double started = 0;
  bool reported = false;
  std::size_t plays = 0;
  const DataTree* events = nullptr;  // the world events it answers, when it names a type
  std::size_t seen = 0;
  bool poses = false;  // the playing file moves a scale, position or rotation track
  // The playing file's visibility marks and skeletal starts done in the current run, and which
  // run of a looping file that is.
  std::size_t next_visibility = 0;
  std::size_t next_start = 0;
  std::uint64_t cycle = 0;
  bool drove_visibility = false;
  // State variables the playing file holds: the variable, its holder's component, and the
  // value it showed when the file started (where its keys start from and end).
  struct Held {
    std::string variable;
    std::size_t holder = 0;
    Value rest;
  };
  std::vector<Held> held;
};

// Where a file that plays stands now: seconds into its run, or nothing once it has played out.
std::optional<double> point_of_play(const UiRuntime& rt, const RunnerState& s) {
  if (!s.playing) return std::nullopt;
  const AnimationManifest& m = *s.playing;
  double t = rt.time() - s.started;
  if (m.loop && m.duration > 0) t = std::fmod(t, m.duration);
  if (t > m.duration) return std::nullopt;
  return t;
}

double finite_or(const Value& v, double rest) {
  return v.is_number() && std::isfinite(v.number()) ? v.number() : rest;
}

// A scale is a factor for both axes or a vector of two, as its keys give it.
Vec2 scale_at(const AnimationManifest& m, double t) {
  const std::vector<AnimationKey>* keys = m.keys_of("scale");
  if (keys && !keys->empty() && keys->front().value.absolute.is_number()) {
    const double k = finite_or(m.sample("scale", t, Value(1.0), Value(1.0)), 1);
    return {k, k};
  }
  const Value v = m.sample("scale", t, Value(Vec2{1, 1}), Value(Vec2{1, 1}));
  return v.is_vec2() ? v.vec2() : Vec2{1, 1};
}

class ActionRunnerBehavior final : public Behavior {
 public:
  // The state is there before any component of the control is ready, so that a trigger raised
  // while they are readied finds every runner able to play.
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<RunnerState>());
    rt.add_ticker(c, [&rt, &c, i](double) { pose(rt, c, i); });
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    const Value& type = c.component(i).field("event_type");
    if (type.is_text()) {
      watch_events(rt, c, i, type.text());
      return;
    }
    if (listens_to(rt, c, i, Trigger.CREATION)) start(rt, c, i);
  }
  void detach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto* s = c.state_as<RunnerState>(i);
    if (!s) return;
    if (s->poses) rt.service<DrivenParts>().set_pose(c, {});
    if (s->drove_visibility) rt.service<DrivenParts>().forget_shown(c.id());
    release(rt, c, *s);
    s->playing = nullptr;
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
    release(rt, c, *s);
    s->playing = found.manifest;
    s->started = rt.time();
    s->poses = false;
    s->next_visibility = s->next_start = 0;
    s->cycle = 0;
    for (const auto& [track, keys] : s->playing->keys) {
      if (track == "*" || std::find(kTracks.begin(), kTracks.end(), track) != kTracks.end()) {
        s->poses = s->poses || is_pose_track(track);
      } else if (const auto holder = holder_declaring(c, track)) {
        s->held.push_back({track, *holder, shown_variable(c, *holder, track)});
      } else {
        rt.service<StatesService>().report_once(
            rt.diagnostics(), path.text() + "\n" + track, component_source(c, i),
            "the animation file \"" + path.text() + "\" moves \"" + track +
                "\", which is no track (alpha, color, scale, position, rotation) and no state "
                "variable of the control; it moves nothing");
      }
    }
    ++s->plays;
    pose(rt, c, i);
  }

  // Gives the state variables a file held back to their holders.
  static void release(UiRuntime& rt, Control& c, RunnerState& s) {
    for (const auto& h : s.held) release_variable(rt, c, h.holder, h.variable);
    s.held.clear();
  }

  // Puts the control where the file stands now: its scale, position and rotation on top of the
  // control's own transform, its state variables at their keys; at rest once it has played out.
  // Shows or hides the control and starts its skeletal animations as the file's marks up to
  // `until` seconds of the current run say.
  static void marks_until(UiRuntime& rt, Control& c, RunnerState& s, double until) {
    const AnimationManifest& m = *s.playing;
    std::optional<bool> shown;
    while (s.next_visibility < m.visibility.size() && m.visibility[s.next_visibility].time <= until)
      shown = m.visibility[s.next_visibility++].shown;
    if (shown) {
      s.drove_visibility = true;
      rt.service<DrivenParts>().set_shown(rt, c, *shown);
    }
    bool start = false;
    while (s.next_start < m.skeletal_starts.size() && m.skeletal_starts[s.next_start] <= until) {
      ++s.next_start;
      start = true;
    }
    if (start) effects::start_skeletal(rt, c);
  }

  static void run_marks(UiRuntime& rt, Control& c, RunnerState& s) {
    const AnimationManifest& m = *s.playing;
    if (m.visibility.empty() && m.skeletal_starts.empty()) return;
    const double t = std::max(0.0, rt.time() - s.started);
    if (m.loop && m.duration > 0) {
      const auto cycle = static_cast<std::uint64_t>(std::floor(t / m.duration));
      if (cycle > s.cycle) {
        // A frame that spans whole runs finishes the run it left, not every run between.
        marks_until(rt, c, s, m.duration);
        s.cycle = cycle;
        s.next_visibility = s.next_start = 0;
      }
      marks_until(rt, c, s, t - static_cast<double>(cycle) * m.duration);
      return;
    }
    marks_until(rt, c, s, std::min(t, m.duration));
  }

  static void pose(UiRuntime& rt, Control& c, std::size_t i) {
    auto* s = c.state_as<RunnerState>(i);
    if (!s || !s->playing) return;
    run_marks(rt, c, *s);
    const std::optional<double> t = point_of_play(rt, *s);
    if (s->poses) {
      DrivenParts::Pose p;
      if (t) {
        const AnimationManifest& m = *s->playing;
        p.scale = scale_at(m, *t);
        const Value at = m.sample("position", *t, Value(Vec2{0, 0}), Value(Vec2{0, 0}));
        if (at.is_vec2()) p.offset = at.vec2();
        p.angle = finite_or(m.sample("rotation", *t, Value(0.0), Value(0.0)), 0);
      }
      rt.service<DrivenParts>().set_pose(c, p);
    }
    if (!t) {
      release(rt, c, *s);
      s->playing = nullptr;
      return;
    }
    for (const auto& h : s->held)
      hold_variable(c, h.holder, h.variable, s->playing->sample(h.variable, *t, h.rest, h.rest));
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

Color action_color(const UiRuntime& rt, const Control& c) {
  Color out{1, 1, 1, 1};
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != states_detail::kKind) continue;
    const auto* s = c.state_as<states_detail::RunnerState>(i);
    if (!s) continue;
    const std::optional<double> t = states_detail::point_of_play(rt, *s);
    if (!t) continue;  // played out: back at rest
    const AnimationManifest& m = *s->playing;
    const double alpha = states_detail::finite_or(m.sample("alpha", *t, Value(1.0), Value(1.0)), 1);
    out.a *= std::clamp(alpha, 0.0, 1.0);
    const Value tint = m.sample("color", *t, Value(Color{1, 1, 1, 1}), Value(Color{1, 1, 1, 1}));
    if (tint.is_color()) {
      const Color k = tint.color();
      out = {out.r * k.r, out.g * k.g, out.b * k.b, out.a * k.a};
    }
  }
  return out;
}

}  // namespace ui

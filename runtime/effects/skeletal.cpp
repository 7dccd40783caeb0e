/*
 * Keeps only the start record of a skeletal animation and reads the rest from the component's
 * fields on demand. Attaching creates the record, the later ready step may start it, and
 * `start_skeletal` starts it again on request. A status query joins the record with the field
 * values of that moment, so no field is watched here.
 */
#include "runtime/effects/skeletal.hpp"

#include <cmath>

#include "runtime/effects/registration.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/values/enums/drawing.hpp"

namespace ui::effects {

namespace {

constexpr std::string_view kKind = "SkeletalAnimation";
constexpr std::string_view kRendererKind = "SkeletalAnimationRenderer";

struct SkeletalState final : ComponentState {
  bool started = false;
  int starts = 0;
  double started_at = 0;

  // There is no check for an earlier start: each call counts and moves `started_at`, so two calls
  // at times 1 and 3 leave `starts` at 2 and `started_at` at 3.
  void start(UiRuntime& rt) {
    started = true;
    ++starts;
    started_at = rt.time();
  }
};

std::string text_or_empty(const Value& v) {
  return v.is_text() ? v.text() : std::string();
}

// An absent field gives `rest` silently; a present one of another type, or with an infinite or NaN
// part, gives `rest` and adds a diagnostic on each read.
Vec2 vector_or(UiRuntime& rt, const Control& c, std::size_t i, std::string_view key, Vec2 rest) {
  const Value v = rt.field(c, i, key);
  if (v.is_vec2() && std::isfinite(v.vec2().x) && std::isfinite(v.vec2().y)) return v.vec2();
  if (present(v))
    rt.diagnostics().add(component_source(c, i),
                         "`" + std::string(key) + "` must be a 2D vector; the default holds");
  return rest;
}

class SkeletalAnimationBehavior final : public Behavior {
 public:
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<SkeletalState>());
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    const Value auto_start = rt.field(c, i, "auto_start");
    // The state pointer is used unchecked, so `attach` must have run for this same index first.
    if (auto_start.is_absent() || truthy(auto_start)) c.state_as<SkeletalState>(i)->start(rt);
  }
};

// The renderer is read when its animation is reported or drawn; it keeps nothing.
class SkeletalRendererBehavior final : public Behavior {};

}  // namespace

std::optional<SkeletalStatus> skeletal_status(UiRuntime& rt, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != kKind) continue;
    const auto* s = c.state_as<SkeletalState>(i);
    if (!s) continue;
    SkeletalStatus out;
    out.atlas = text_or_empty(rt.field(c, i, "atlas"));
    out.skeleton = text_or_empty(rt.field(c, i, "skeleton"));
    out.animation = text_or_empty(rt.field(c, i, "animation"));
    out.loop = truthy(rt.field(c, i, "loop"));
    out.scale = vector_or(rt, c, i, "scale", {1, 1});
    out.offset = vector_or(rt, c, i, "offset", {0, 0});
    out.started = s->started;
    out.starts = s->starts;
    out.started_at = s->started_at;
    // The renderer is searched for among all components, so it may stand before or after the
    // animation. The first one found is used; with none, `sampler` and `materials` keep their
    // initial values.
    for (std::size_t r = 0; r < c.component_count(); ++r) {
      if (c.component(r).kind_name() != kRendererKind) continue;
      const Value sampler = rt.field(c, r, "sampler");
      out.sampler = sampler.is_enum() ? sampler.enum_value().describe() : Sampler.COLOR.describe();
      const Value materials = rt.field(c, r, "materials");
      if (materials.is_record())
        for (const auto& [mode, path] : materials.record().named())
          out.materials.emplace_back(mode, text_or_empty(path));
      break;
    }
    return out;
  }
  return std::nullopt;
}

// Covers this control only, without descending into children, and also starts animations whose
// `auto_start` kept them still. Zero means there was nothing here to start.
std::size_t start_skeletal(UiRuntime& rt, Control& c) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kKind)
      if (auto* s = c.state_as<SkeletalState>(i)) {
        s->start(rt);
        ++n;
      }
  return n;
}

void add_skeletal_behaviors(BehaviorTable& table) {
  table.add(kKind, std::make_unique<SkeletalAnimationBehavior>());
  table.add(kRendererKind, std::make_unique<SkeletalRendererBehavior>());
}

}  // namespace ui::effects

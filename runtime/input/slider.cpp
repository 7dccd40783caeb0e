// Sliders: a value between a minimum and a maximum that a finger drags along an axis.

#include <algorithm>
#include <cmath>

#include "runtime/flow/triggers.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/values/enums.hpp"

namespace ui::input {

namespace detail {
namespace {

Control* child_named(Control& c, std::string_view name) {
  for (const auto& k : c.children())
    if (k->name() == name) return k.get();
  return nullptr;
}

std::optional<double> finite(const Value& v) {
  if (!v.is_number() || !std::isfinite(v.number())) return std::nullopt;
  return v.number();
}

struct SliderState final : TouchFollower, StateVarSource {
  SliderReport report;
  bool ranged = false;  // both bounds are numbers
  std::optional<int> pointer;
  Vec2 start;
  double start_share = 0;
  bool complained = false;
  // The held value as the state variable kSliderValue, so that an emitter on the value-changed
  // trigger sends it (and a label may show the dragged value).
  DataTree tree{"slider"};

  bool declares(std::string_view variable) const override { return variable == kSliderValue; }
  Datum read(std::string_view variable, ReadRecorder* rec) const override {
    return tree.root().member(variable, rec);
  }

  double share() const {
    const double span = report.max - report.min;
    return span > 0 ? std::clamp((report.value - report.min) / span, 0.0, 1.0) : 0;
  }

  // Takes the bound value, the bounds and the axis as they are now. The held value follows the
  // bound one, except while a finger drags it: then only the bounds hold it.
  void read_settings(UiRuntime& rt, const Control& c, std::size_t i) {
    const Value axis = rt.field(c, i, "axis");
    report.vertical = axis.is_enum() && axis.enum_value() == Vec2::Y;
    const std::optional<double> lo = finite(rt.field(c, i, "min_value"));
    const std::optional<double> hi = finite(rt.field(c, i, "max_value"));
    ranged = lo && hi;
    if (!ranged) {
      if (!complained)
        rt.diagnostics().add(component_source(c, i),
                             "`min_value` and `max_value` must be numbers; the slider holds "
                             "no value and takes no drag");
      complained = true;
      report.min = report.max = report.value = 0;
      return;
    }
    report.min = std::min(*lo, *hi);
    report.max = std::max(*lo, *hi);
    if (!pointer) {
      const std::optional<double> bound = finite(rt.field(c, i, "value"));
      report.value = bound.value_or(report.min);
    }
    report.value = std::clamp(report.value, report.min, report.max);
  }

  void publish(UiRuntime& rt, const Control& c) {
    tree.set(kSliderValue, ranged ? Value(report.value) : Value());
    rt.service<layout::SliderTracks>().set(c, {report.vertical, share()});
  }

  void down(UiRuntime&, Control&, std::size_t, int p, Vec2 at) override {
    if (pointer || !ranged) return;
    pointer = p;
    start = at;
    start_share = share();
    report.dragging = true;
  }

  void move(UiRuntime& rt, Control& c, std::size_t, int p, Vec2 at, Vec2) override {
    if (pointer != p) return;
    const std::optional<Rect> r = input(rt).screen_rect(c);
    if (!r) return;
    Control* thumb = child_named(c, "thumb");
    const std::optional<Rect> t = thumb ? input(rt).screen_rect(*thumb) : std::nullopt;
    const double length = report.vertical ? r->h : r->w;
    const double room = length - (t ? (report.vertical ? t->h : t->w) : 0);
    if (room <= 0) return;
    // The value follows the finger's travel from where it went down, not the point under it:
    // a press alone changes nothing.
    const double along = report.vertical ? start.y - at.y : at.x - start.x;
    const double s = std::clamp(start_share + along / room, 0.0, 1.0);
    const double value =
        s >= 1 ? report.max
               : std::clamp(report.min + s * (report.max - report.min), report.min, report.max);
    if (value == report.value) return;
    report.value = value;
    publish(rt, c);
    rt.raise(c, Trigger.VALUE_CHANGED);
  }

  void up(UiRuntime&, Control&, std::size_t, int p, Vec2) override {
    if (pointer != p) return;
    pointer.reset();
    report.dragging = false;
  }
};

class SliderBehavior final : public Behavior {
 public:
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    auto state = std::make_unique<SliderState>();
    c.add_state_source(*state);
    c.set_state(i, std::move(state));
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    rt.watch_with(
        c,
        [&rt, &c, i](ReadRecorder* rec) {
          List values;
          for (std::string_view key : {"value", "min_value", "max_value", "axis"})
            values.append(rt.eval(c, c.component(i).field(key), rec));
          return Value(std::move(values));
        },
        [&rt, &c, i](const Value&) {
          if (auto* s = c.state_as<SliderState>(i)) {
            s->read_settings(rt, c, i);
            s->publish(rt, c);
          }
        });
    if (auto* s = c.state_as<SliderState>(i)) {
      s->read_settings(rt, c, i);
      s->publish(rt, c);
    }
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<layout::SliderTracks>().forget(c.id());
    input(rt).forget(c);
  }
};

}  // namespace

void add_slider_behaviors(BehaviorTable& table) {
  table.add("Slider", std::make_unique<SliderBehavior>());
}

}  // namespace detail

std::optional<SliderReport> slider_report(UiRuntime&, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (const auto* s = c.state_as<detail::SliderState>(i)) return s->report;
  return std::nullopt;
}

}  // namespace ui::input

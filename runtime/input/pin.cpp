// Keep-in-rect pins: a control that scrolls with its list but never leaves the visible part of a
// named control around it (the player's own row of a ranking, held at the list's edge while the
// list is scrolled past it). The pin moves the control and its subtree on top of what the scroll
// areas around it give, wherever the runtime asks where a control lies on screen: drawing, hit
// testing, reports and region links alike. Layout is untouched: the list keeps the row's room.

#include <unordered_map>

#include "runtime/input/internal.hpp"

namespace ui::input::detail {

namespace {

struct PinState final : ComponentState {
  bool enabled = true;
  std::string target;
  bool axis[2] = {true, true};
  bool reported_missing = false;
};

// Every pin in the runtime, so that a control without one costs a failed lookup in an empty map.
class Pins final : public UiRuntime::Service {
 public:
  std::unordered_map<const Control*, std::size_t> by_control;
};

void read_axes(UiRuntime& rt, Control& c, std::size_t i, PinState& s) {
  const Value h = rt.field(c, i, "horizontal");
  const Value v = rt.field(c, i, "vertical");
  // Naming neither axis pins both.
  if (!holds(h) && !holds(v)) {
    s.axis[X] = s.axis[Y] = true;
  } else {
    s.axis[X] = holds(h);
    s.axis[Y] = holds(v);
  }
}

class PinBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto state = std::make_unique<PinState>();
    PinState& s = *state;
    c.set_state(i, std::move(state));
    rt.service<Pins>().by_control[&c] = i;
    const auto moved = [&rt] { input(rt).note_scrolled(); };
    const Value enabled =
        rt.watch(c, c.component(i).field("enabled"), [&c, i, moved](const Value& v) {
          if (auto* st = c.state_as<PinState>(i)) st->enabled = !v.is_absent() ? truthy(v) : true;
          moved();
        });
    s.enabled = enabled.is_absent() ? true : truthy(enabled);
    const Value target =
        rt.watch(c, c.component(i).field("target"), [&c, i, moved](const Value& v) {
          if (auto* st = c.state_as<PinState>(i)) {
            st->target = v.is_text() ? std::string(v.text()) : std::string();
            st->reported_missing = false;
          }
          moved();
        });
    s.target = target.is_text() ? std::string(target.text()) : std::string();
    for (std::string_view key : {"horizontal", "vertical"})
      rt.watch(c, c.component(i).field(key), [&rt, &c, i, moved](const Value&) {
        if (auto* st = c.state_as<PinState>(i)) read_axes(rt, c, i, *st);
        moved();
      });
    read_axes(rt, c, i, s);
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<Pins>().by_control.erase(&c);
    input(rt).invalidate();
  }
};

const Control* ancestor_named(const Control& c, std::string_view name) {
  for (const Control* a = c.parent(); a; a = a->parent())
    if (a->name() == name) return a;
  return nullptr;
}

}  // namespace

bool has_pins(UiRuntime& rt) {
  return !rt.service<Pins>().by_control.empty();
}

Vec2 pin_correction(UiRuntime& rt, Input& in, const Control& c, Vec2 shift) {
  const auto& all = rt.service<Pins>().by_control;
  const auto it = all.find(&c);
  if (it == all.end()) return {};
  auto* s = c.state_as<PinState>(it->second);
  if (!s || !s->enabled || s->target.empty() || !in.scene()) return {};
  const Control* target = ancestor_named(c, s->target);
  if (!target) {
    if (!s->reported_missing) {
      s->reported_missing = true;
      rt.diagnostics().add("KeepInRect on \"" + c.path() + "\"",
                           "no control \"" + s->target + "\" around it to keep inside");
    }
    return {};
  }
  const std::optional<Rect> own = in.scene()->rect(c);
  const std::optional<Rect> area = in.screen_rect(*target);
  if (!own || !area) return {};
  Vec2 by;
  const double at[2] = {own->x + shift.x, own->y + shift.y};
  const double size[2] = {own->w, own->h};
  const double lo[2] = {area->x, area->y};
  const double hi[2] = {area->right(), area->bottom()};
  double* out[2] = {&by.x, &by.y};
  for (int axis : {X, Y}) {
    if (!s->axis[axis]) continue;
    // Past the far edge it comes back to stand on it; a control longer than the area keeps to
    // its leading edge.
    if (at[axis] + size[axis] > hi[axis]) *out[axis] = hi[axis] - size[axis] - at[axis];
    if (at[axis] + *out[axis] < lo[axis]) *out[axis] = lo[axis] - at[axis];
  }
  return by;
}

void add_pin_behaviors(BehaviorTable& table) {
  table.add("KeepInRect", std::make_unique<PinBehavior>());
}

}  // namespace ui::input::detail

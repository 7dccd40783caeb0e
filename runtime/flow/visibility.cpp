#include "runtime/flow/visibility.hpp"

#include "runtime/flow/driven.hpp"
#include "runtime/flow/focus.hpp"
#include "runtime/flow/registration.hpp"

namespace ui {
namespace {

struct SwitchState final : ComponentState {
  bool on = true;
};

bool is_switch(const ComponentTemplate& t) {
  return t.kind_name() == "Visibility" || t.kind_name() == "VisibleOnLoaded";
}

void set_switch(UiRuntime& rt, Control& c, std::size_t i, bool on) {
  auto* s = c.state_as<SwitchState>(i);
  if (!s) {
    // A switch without a state reads as on, so most switches, which stay on, keep none; one that
    // stays on changes nothing.
    if (on) return;
    auto fresh = std::make_unique<SwitchState>();
    s = fresh.get();
    c.set_state(i, std::move(fresh));
  }
  s->on = on;
  update_shown(rt, c);
}

}  // namespace

void hold_hidden(UiRuntime& rt, Control& c, bool hidden) {
  c.set_held_hidden(hidden);
  update_shown(rt, c);
}

bool held_hidden(UiRuntime&, const Control& c) {
  return c.held_hidden();
}

void update_shown(UiRuntime& rt, Control& c) {
  bool on = !c.held_hidden();
  const std::optional<bool> driven = rt.service<DrivenParts>().shown(c.id());
  if (driven) on = on && *driven;
  for (std::size_t i = 0; !driven && on && i < c.component_count(); ++i)
    if (is_switch(c.component(i)))
      if (const auto* s = c.state_as<SwitchState>(i)) on = s->on;
  if (c.shown() == on) return;
  c.set_shown(on);
  rt.service<FocusStack>().shown_changed();
}

namespace flow_detail {
namespace {

class VisibilitySwitch final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const std::optional<Value> now = rt.watch_field(
        c, i, "visible", [](UiRuntime& rt, Control& c, std::size_t i, const Value& v) {
          set_switch(rt, c, i, truthy(v));
        });
    // Without `visible` the switch keeps its default: shown.
    set_switch(rt, c, i, !now || truthy(*now));
  }
};

// Content is made when the control is made, so "loaded" is the moment its subtree is ready:
// hidden while its children are built, shown from then on.
class ShowWhenLoaded final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    set_switch(rt, c, i, false);
  }
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    set_switch(rt, c, i, true);
  }
};

}  // namespace

void add_visibility_behaviors(BehaviorTable& table) {
  table.add("Visibility", std::make_unique<VisibilitySwitch>());
  table.add("VisibleOnLoaded", std::make_unique<ShowWhenLoaded>());
}

}  // namespace flow_detail
}  // namespace ui

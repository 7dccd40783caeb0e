// The button state switch: puts the holders of its control that no binding sets into the state
// named for the button's condition. Presses and releases arrive as the standard triggers; the
// input layer reports hovering and pressing outside; an input switch that is off, on the control
// or any ancestor, shows the disabled state over all of them.
#include "runtime/states/holder.hpp"
#include "runtime/states/registration.hpp"
#include "runtime/values/enums.hpp"

namespace ui {
namespace states_detail {
namespace {

struct SwitchState final : ComponentState {
  UiRuntime* rt = nullptr;  // for a callback that holds no more than fits in place
  ButtonCondition condition = ButtonCondition::Normal;
  bool on = true;             // the switch's own `enabled`
  bool input_enabled = true;  // every input switch up the chain
};

constexpr std::string_view kNames[] = {"normal_state", "pressed_state", "pressed_outside_state",
                                       "hovered_state", "disabled_state"};

std::string_view key_of(ButtonCondition c) {
  return kNames[static_cast<std::size_t>(c)];
}

// A name the switch was given, with the builder's fallbacks for a declaration made by hand.
std::string state_for(UiRuntime& rt, Control& c, std::size_t i, std::string_view key) {
  const Value v = rt.field(c, i, key);
  if (holds(v)) return state_name_of(rt, c, v, "ButtonStateSwitch");
  if (key == "pressed_outside_state" || key == "hovered_state")
    return state_for(rt, c, i, "normal_state");
  if (key == "pressed_state") return "pressed";
  if (key == "disabled_state") return "disabled";
  return "normal";
}

void drive(UiRuntime& rt, Control& c, std::size_t i) {
  auto* s = c.state_as<SwitchState>(i);
  if (!s || !s->on) return;
  const std::string_view key = s->input_enabled ? key_of(s->condition) : "disabled_state";
  set_driven_state(rt, c, state_for(rt, c, i, key));
}

Value input_enabled(UiRuntime& rt, const Control& from, ReadRecorder* rec) {
  for (const Control* a = &from; a; a = a->parent()) {
    for (std::size_t k = 0; k < a->component_count(); ++k) {
      const ComponentTemplate& t = a->component(k);
      if (t.kind_name() != "InputSwitch") continue;
      const Value& enabled = t.field("enabled");
      if (enabled.is_absent()) continue;
      if (!truthy(rt.eval(*a, enabled, rec))) return Value(false);
    }
  }
  return Value(true);
}

// Whether an input switch up the chain is bound: without one, what `input_enabled` says never
// changes, and the switches of a long list's buttons keep no watch of it.
bool any_bound_input_switch(const Control& from) {
  for (const Control* a = &from; a; a = a->parent())
    for (std::size_t k = 0; k < a->component_count(); ++k)
      if (const ComponentTemplate& t = a->component(k);
          t.kind_name() == "InputSwitch" && t.field("enabled").is_live())
        return true;
  return false;
}

class ButtonSwitchBehavior final : public Behavior {
 public:
  // Ready rather than attach: the holders it drives may come after it on the control.
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto fresh = std::make_unique<SwitchState>();
    SwitchState& s = *fresh;
    s.rt = &rt;
    c.set_state(i, std::move(fresh));
    // Watches tell plain functions, or callbacks that fit in place: every button of a long list
    // has them.
    for (std::string_view key : kNames)
      rt.watch(c, c.component(i).field(key), i,
               [](UiRuntime& rt, Control& c, std::size_t i, const Value&) { drive(rt, c, i); });
    const Value& own = c.component(i).field("enabled");
    const Value on =
        rt.watch(c, own, i, [](UiRuntime& rt, Control& c, std::size_t i, const Value& v) {
          if (auto* st = c.state_as<SwitchState>(i)) st->on = truthy(v);
          drive(rt, c, i);
        });
    s.on = own.is_absent() || truthy(on);
    const Value enabled =
        !any_bound_input_switch(c)
            ? input_enabled(rt, c, nullptr)
            : rt.watch_with(
                  c, [&rt, &c](ReadRecorder* rec) { return input_enabled(rt, c, rec); },
                  [&c, i](const Value& v) {
                    if (auto* st = c.state_as<SwitchState>(i)) {
                      st->input_enabled = truthy(v);
                      drive(*st->rt, c, i);
                    }
                  });
    s.input_enabled = truthy(enabled);
    drive(rt, c, i);
  }

  void trigger(UiRuntime& rt, Control& c, std::size_t i, const Value& t) const override {
    if (!t.is_enum()) return;
    if (t.enum_value() == Trigger.PRESS)
      set_button_condition_at(rt, c, i, ButtonCondition::Pressed);
    else if (t.enum_value() == Trigger.RELEASE)
      set_button_condition_at(rt, c, i, ButtonCondition::Normal);
  }

  static void set_button_condition_at(UiRuntime& rt, Control& c, std::size_t i,
                                      ButtonCondition condition) {
    auto* s = c.state_as<SwitchState>(i);
    if (!s) return;
    s->condition = condition;
    drive(rt, c, i);
  }
};

}  // namespace

void add_button_switch_behavior(BehaviorTable& table) {
  table.add("ButtonStateSwitch", std::make_unique<ButtonSwitchBehavior>());
}

}  // namespace states_detail

bool set_button_condition(UiRuntime& rt, Control& c, ButtonCondition condition) {
  bool found = false;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != "ButtonStateSwitch") continue;
    states_detail::ButtonSwitchBehavior::set_button_condition_at(rt, c, i, condition);
    found = true;
  }
  return found;
}

}  // namespace ui

/*
 * Ties the components that take touches to the runtime's input service and registers the input
 * behaviours. Detaching such a component makes the service forget its control, and a button that
 * is or may become continuous also gets a ticker that turns a held touch into clicks.
 */
#include "runtime/input/internal.hpp"
#include "runtime/instance/areas.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/input_modes.hpp"

namespace ui {
namespace input::detail {
namespace {

// Components that make a control take touches: input forgets the control when it goes.
class InputComponent final : public Behavior {
 public:
  void detach(UiRuntime& rt, Control& c, std::size_t) const override { input(rt).forget(c); }
};

// A continuous button clicks once every stepped frame while a touch holds it.
class ButtonBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    const Value& mode = c.component(i).field("event_mode");
    // This is the field as declared: a live mode may turn continuous later, so it gets a ticker
    // too, while a fixed mode other than CONTINUOUS never needs one.
    if (!mode.is_live() && mode != Value(ButtonEventMode.CONTINUOUS)) return;
    rt.add_ticker(c, [&rt, &c, i](double) {
      // Read again on every tick, so a live mode starts or stops the repeated clicks as it
      // changes.
      if (rt.field(c, i, "event_mode") != Value(ButtonEventMode.CONTINUOUS)) return;
      if (input(rt).held(c)) raise_named(rt, c, i, "on_click", Trigger.CLICK);
    });
  }
  // Button is registered with this class and not with InputComponent, so it needs its own call to
  // forget.
  void detach(UiRuntime& rt, Control& c, std::size_t) const override { input(rt).forget(c); }
};

}  // namespace

void add_pointer_behaviors(BehaviorTable& table) {
  for (std::string_view kind :
       {"PointerInput", "ModalInputBlocker", "OverlayButton", "WheelInput", "DragInterception"})
    table.add(kind, std::make_unique<InputComponent>());
  table.add("Button", std::make_unique<ButtonBehavior>());
}

}  // namespace input::detail

void register_input_behaviors(BehaviorTable& table) {
  input::detail::add_pointer_behaviors(table);
  input::detail::add_scroll_behaviors(table);
  input::detail::add_text_field_behaviors(table);
  input::detail::add_look_behaviors(table);
  input::detail::add_joystick_behaviors(table);
  input::detail::add_region_behaviors(table);
  input::detail::add_pin_behaviors(table);
  input::detail::add_slider_behaviors(table);
}

}  // namespace ui

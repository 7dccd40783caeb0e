// Flow event, world action and sound event emitters.
//
// Everything an emitter sends is read when its trigger fires: a bound name, data or target
// yields what it yields at that moment. A name that is absent or "" sends nothing (a state
// variable that the current entry does not set reads absent), so one emitter declaration can be
// switched off by data without touching the control's other components.
#include <cmath>
#include <optional>
#include <string>

#include "runtime/flow/registration.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui::flow_detail {
namespace {

class Emitter : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    if (listens_to(rt, c, i, Trigger.CREATION)) send(rt, c, i);
  }
  void trigger(UiRuntime& rt, Control& c, std::size_t i, const Value& fired) const override {
    // Creation fires from `ready`, once; a raised creation trigger must not repeat it.
    if (fired == Value(Trigger.CREATION)) return;
    if (listens_to(rt, c, i, fired)) send(rt, c, i);
  }

 protected:
  virtual void send(UiRuntime& rt, const Control& c, std::size_t i) const = 0;

  static void complain(UiRuntime& rt, const Control& c, std::size_t i, const std::string& what) {
    rt.diagnostics().add(component_source(c, i), what);
  }

  // A non-empty text, or nothing. Absent and "" are silent; anything else is a fault.
  static std::optional<std::string> text_field(UiRuntime& rt, const Control& c, std::size_t i,
                                               std::string_view key) {
    const Value v = rt.field(c, i, key);
    if (v.is_absent()) return std::nullopt;
    if (!v.is_text()) {
      complain(
          rt, c, i,
          "`" + std::string(key) + "` must be a text, got " + dump_scalar(v) + "; nothing sent");
      return std::nullopt;
    }
    if (v.text().empty()) return std::nullopt;
    return v.text();
  }
};

class FlowEventEmitter final : public Emitter {
  void send(UiRuntime& rt, const Control& c, std::size_t i) const override {
    const std::optional<std::string> name = text_field(rt, c, i, "name");
    if (!name) return;
    FlowEventOut e;
    e.name = *name;
    e.data = rt.field(c, i, "data");
    const Value& declared_target = c.component(i).field("target_state");
    if (present(declared_target)) {
      const Value target = rt.eval(c, declared_target);
      if (target.is_enum() && target.enum_value().type == &EventTarget.type) {
        e.target = target.enum_value();
      } else if (!target.is_absent()) {
        // Sending to a guessed target could reach a state that must not see the event.
        complain(rt, c, i,
                 "`target_state` must yield an EventTarget member, got " + dump_scalar(target) +
                     "; flow event \"" + e.name + "\" not sent");
        return;
      }
    }
    e.owner_state = c.owner_state();
    e.screen = c.instance_root().prototype_key();
    e.sender = c.id();
    e.control = &c;
    rt.port().flow_event(e);
  }
};

class WorldActionEmitter final : public Emitter {
  void send(UiRuntime& rt, const Control& c, std::size_t i) const override {
    const std::optional<std::string> world = text_field(rt, c, i, "world_name");
    const std::optional<std::string> action = text_field(rt, c, i, "action");
    if (!world || !action) return;
    WorldActionOut a;
    a.world = *world;
    a.action = *action;
    a.sender = c.id();

    const Value once = rt.field(c, i, "process_once");
    if (once.is_flag())
      a.process_once = once.flag();
    else if (!once.is_absent())
      complain(rt, c, i, "`process_once` must be a flag, got " + dump_scalar(once) + "; left out");

    const Value digital = rt.field(c, i, "digital");
    if (digital.is_number() && std::isfinite(digital.number()) &&
        digital.number() == std::trunc(digital.number()))
      a.digital = digital.number();
    else if (!digital.is_absent())
      complain(rt, c, i,
               "`digital` must be an integer, got " + dump_scalar(digital) + "; left out");

    const Value analog = rt.field(c, i, "analog");
    if (analog.is_number())
      a.analog = analog.number();
    else if (analog.is_vec2())
      a.analog_vector = analog.vec2();
    else if (!analog.is_absent())
      complain(rt, c, i,
               "`analog` must be a number or a vector, got " + dump_scalar(analog) + "; left out");

    rt.port().world_action(a);
  }
};

class SoundEventEmitter final : public Emitter {
  void send(UiRuntime& rt, const Control& c, std::size_t i) const override {
    if (const std::optional<std::string> name = text_field(rt, c, i, "name"))
      rt.port().sound(*name);
  }
};

}  // namespace

void add_emitter_behaviors(BehaviorTable& table) {
  table.add("EmitFlowEvent", std::make_unique<FlowEventEmitter>());
  table.add("EmitExternalAction", std::make_unique<WorldActionEmitter>());
  table.add("EmitSoundEvent", std::make_unique<SoundEventEmitter>());
}

}  // namespace ui::flow_detail

/*
 * Reads the trigger a component listens to and words triggers and components for messages; nothing
 * is cached, so each check of a fired trigger reads the field again.
 */
#include "runtime/flow/triggers.hpp"

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui {

Value listened_trigger(UiRuntime& rt, const Control& c, std::size_t component) {
  Value t = rt.field(c, component, "trigger");
  if (t.is_absent()) return Trigger.CLICK;
  return t;
}

bool listens_to(UiRuntime& rt, const Control& c, std::size_t component, const Value& fired) {
  return listened_trigger(rt, c, component) == fired;
}

std::string describe_trigger(const Value& trigger) {
  return trigger.is_text() ? trigger.text() : dump_scalar(trigger);
}

std::string component_source(const Control& c, std::size_t component) {
  // A control with an empty path is named by its instance root's prototype key instead.
  const std::string path = c.path();
  return std::string(c.component(component).kind_name()) + " on \"" +
         (path.empty() ? c.instance_root().prototype_key() : path) + "\"";
}

}  // namespace ui

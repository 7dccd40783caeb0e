#include "client_ext/ui/stdlib/events.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

constexpr std::string_view BACK_TRIGGER = "OnBackEvent";

[[noreturn]] void bad_prop(std::string_view builder, std::string_view rule, const Value& got,
                           const Site& site) {
  throw std::invalid_argument(std::string(builder) + ": " + std::string(rule) + ", got " +
                              dump_scalar(got) + " (at " + repo_relative(site.file_name()) + ":" +
                              std::to_string(site.line()) + ")");
}

bool is_member_of(const Value& v, const EnumType& type) {
  return v.is_enum() && v.enum_value().type == &type;
}

Value trigger_of(std::string_view builder, const Record& props, const Site& site) {
  const Value& t = props["trigger"];
  if (!holds(t)) return Trigger.CLICK;
  if (is_member_of(t, Trigger.type) || (t.is_text() && !t.text().empty()) || t.is_live()) return t;
  bad_prop(builder, "`trigger` must be a Trigger member or a named trigger text", t, site);
}

// A name may be left out (the emitter then sends nothing), but when given it must be able to
// yield a text.
const Value& name_of(std::string_view builder, const Record& props, const Site& site) {
  const Value& n = props["name"];
  if (present(n) && !n.is_text() && !n.is_live())
    bad_prop(builder, "`name` must be a text or a live binding", n, site);
  return n;
}

const Value& required_text(std::string_view builder, std::string_view key, const Record& props,
                           const Site& site) {
  const Value& v = props[key];
  if (!((v.is_text() && !v.text().empty()) || v.is_live()))
    bad_prop(builder, "`" + std::string(key) + "` must be a non-empty text or a live binding", v,
             site);
  return v;
}

Node flow_event_emitter(std::string_view builder, const Record& props, Value target,
                        const Site& site) {
  return kind_root("EmitFlowEvent")({
      {"trigger", trigger_of(builder, props, site)},
      {"name", name_of(builder, props, site)},
      {"data", props["data"]},
      {"target_state", std::move(target)},
  });
}

Node keyboard_shortcut(EnumValue key, std::string_view on_press) {
  return kind_root("KeyboardShortcut")({{"key", key}, {"on_press", on_press}});
}

}  // namespace

Node EmitFlowEvent(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& target = props["target_state"];
  if (present(target) && !is_member_of(target, EventTarget.type) && !target.is_live())
    bad_prop("EmitFlowEvent", "`target_state` must be an EventTarget member or a live binding",
             target, site);
  return flow_event_emitter("EmitFlowEvent", props, target, site);
}

Node EmitFlowEventToSelf(const Record& props, const Site& site) {
  TraceScope frame(site);
  return flow_event_emitter("EmitFlowEventToSelf", props, EventTarget.OWNER, site);
}

Node EmitFlowEventToParent(const Record& props, const Site& site) {
  TraceScope frame(site);
  return flow_event_emitter("EmitFlowEventToParent", props, EventTarget.PARENT, site);
}

List EmitBackFlowEvent(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The back handler has its own trigger and target: a caller's `trigger` or `target_state`
  // must not redirect it.
  const Record emitter_props{
      {"trigger", BACK_TRIGGER}, {"name", props["name"]}, {"data", props["data"]}};
  return list(keyboard_shortcut(KeyCode.ESCAPE, BACK_TRIGGER),
              keyboard_shortcut(KeyCode.BACK, BACK_TRIGGER),
              flow_event_emitter("EmitBackFlowEvent", emitter_props, EventTarget.OWNER, site));
}

Node EmitExternalAction(const Record& props, const Site& site) {
  TraceScope frame(site);
  constexpr std::string_view builder = "EmitExternalAction";
  const Value& process_once = props["process_once"];
  if (present(process_once) && !process_once.is_flag() && !process_once.is_live())
    bad_prop(builder, "`process_once` must be a flag or a live binding", process_once, site);
  const Value& digital = props["digital"];
  if (present(digital) && !digital.is_live() &&
      !(digital.is_number() && std::trunc(digital.number()) == digital.number()))
    bad_prop(builder, "`digital` must be an integer or a live binding", digital, site);
  const Value& analog = props["analog"];
  if (present(analog) && !analog.is_number() && !analog.is_vec2() && !analog.is_live())
    bad_prop(builder, "`analog` must be a number, a 2D vector or a live binding", analog, site);
  return kind_root("EmitExternalAction")({
      {"trigger", trigger_of(builder, props, site)},
      {"world_name", required_text(builder, "world_name", props, site)},
      {"action", required_text(builder, "action", props, site)},
      {"process_once", process_once},
      {"digital", digital},
      {"analog", analog},
  });
}

Node EmitSoundEvent(const Record& props, const Site& site) {
  TraceScope frame(site);
  return kind_root("EmitSoundEvent")({
      {"trigger", trigger_of("EmitSoundEvent", props, site)},
      {"name", name_of("EmitSoundEvent", props, site)},
  });
}

}  // namespace ui

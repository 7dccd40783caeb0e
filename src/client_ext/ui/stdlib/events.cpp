/*
 * Builds the nodes that send flow events, world actions and sounds or run animations when a
 * trigger fires. The flow event factories share one builder and differ in how they choose the
 * target passed to it. The action, animation and sound factories take their trigger from the same
 * helper, so the default is the same throughout.
 */
#include "client_ext/ui/stdlib/events.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

using namespace prop_checks;

// Links the two back shortcuts, which raise this trigger, to the emitter that waits for it. Both
// sides must use the same text or the key press reaches no emitter.
constexpr std::string_view BACK_TRIGGER = "OnBackEvent";

Value trigger_of(const Checker& check) {
  return or_default(check.when_holds("trigger", trigger().or_live()), Trigger.CLICK);
}

// A name may be left out (the emitter then sends nothing), but when given it must be able to
// yield a text.
const Value& name_of(const Checker& check) {
  return check.when_present("name", any_text().or_live());
}

// The target comes as an argument and is never read from `props`, which is how the Self and Parent
// variants ignore a caller's `target_state`. `check` must wrap the same record as `props`: trigger
// and name are read through the one, `data` straight from the other, with no rule applied to it.
Node flow_event_emitter(const Checker& check, const Record& props, Value target) {
  return kind_root("EmitFlowEvent")({
      {"trigger", trigger_of(check)},
      {"name", name_of(check)},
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
  const Checker check("EmitFlowEvent", props, site);
  const Value& target = check.when_present("target_state", member(EventTarget.type).or_live());
  return flow_event_emitter(check, props, target);
}

Node EmitFlowEventToSelf(const Record& props, const Site& site) {
  TraceScope frame(site);
  return flow_event_emitter(Checker("EmitFlowEventToSelf", props, site), props, EventTarget.OWNER);
}

Node EmitFlowEventToParent(const Record& props, const Site& site) {
  TraceScope frame(site);
  return flow_event_emitter(Checker("EmitFlowEventToParent", props, site), props,
                            EventTarget.PARENT);
}

List EmitBackFlowEvent(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The back handler has its own trigger and target: a caller's `trigger` or `target_state`
  // must not redirect it.
  const Record emitter_props{
      {"trigger", BACK_TRIGGER}, {"name", props["name"]}, {"data", props["data"]}};
  // Both keys raise one trigger, so a single emitter serves them. The checker is given
  // `emitter_props` rather than the caller's record; otherwise `trigger_of` would pick up the
  // caller's `trigger`, or fall back to a click, and the shortcuts would no longer set off the
  // emitter.
  return list(keyboard_shortcut(KeyCode.ESCAPE, BACK_TRIGGER),
              keyboard_shortcut(KeyCode.BACK, BACK_TRIGGER),
              flow_event_emitter(Checker("EmitBackFlowEvent", emitter_props, site), emitter_props,
                                 EventTarget.OWNER));
}

Node EmitExternalAction(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("EmitExternalAction", props, site);
  // The parentheses in the `analog` rule matter: `.or_live()` binds tighter than `|`, so without
  // them it would widen `vector()` alone.
  return kind_root("EmitExternalAction")({
      {"trigger", trigger_of(check)},
      {"world_name", check.required("world_name", non_empty_text().or_live())},
      {"action", check.required("action", non_empty_text().or_live())},
      {"process_once", check.when_present("process_once", flag().or_live())},
      {"digital", check.when_present("digital", whole().or_live())},
      {"analog", check.when_present("analog", (number() | vector()).or_live())},
  });
}

Node ActionRunner(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ActionRunner", props, site);
  const Value& event_type = check.when_present("event_type", non_empty_text());
  // Selects between two node shapes. The event form does not read `trigger`, and `world` is read
  // in this form only; `animation` is required in both.
  if (present(event_type))
    return kind_root("ActionRunner")({
        {"event_type", event_type},
        {"world", check.when_present("world", non_empty_text())},
        {"animation", check.required("animation", non_empty_text().or_live())},
    });
  return kind_root("ActionRunner")({
      {"trigger", trigger_of(check)},
      {"animation", check.required("animation", non_empty_text().or_live())},
  });
}

Node EmitSoundEvent(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("EmitSoundEvent", props, site);
  // The name goes through the flow emitters' helper, so it may be left out, whereas
  // `EmitExternalAction` requires its `action`.
  return kind_root("EmitSoundEvent")({
      {"trigger", trigger_of(check)},
      {"name", name_of(check)},
  });
}

}  // namespace ui

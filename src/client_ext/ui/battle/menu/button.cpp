/*
 * Wraps the standard bordered button with up to two emitters, one for an external action and one
 * for a flow event. Each name is checked first, and its emitter is built only if the name holds a
 * value; otherwise an empty Value takes its place among the children. With only `flow_event_name`
 * given, no action emitter is made.
 */
#include "client_ext/ui/battle/menu/button.hpp"

#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::menu {

using namespace prop_checks;

Node menu_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("menu_button", props, site);
  const Value& action = check.when_holds("action_name", non_empty_text());
  const Value& event = check.when_holds("flow_event_name", non_empty_text());
  const Value action_emitter =
      holds(action) ? Value(EmitExternalAction({{"action", action},
                                                {"world_name", "BattleWorld"},
                                                {"process_once", true},
                                                {"digital", props["action_digital_value"]},
                                                {"analog", props["action_analog_value"]}}))
                    : Value();
  // Listed after the action emitter to keep the promised order: the action first, then the event
  // that may close the dialog.
  const Value event_emitter = holds(event) ? Value(EmitFlowEvent({{"name", event}})) : Value();
  return std_bordered_button({{"text", props["text"]}, {"sound_event", props["sound_event_name"]}},
                             site)({
      Anchor({{"hcenter", 0}}),
      Size({{"hfill", 0.8}, {"vfixed", 50}}),
      action_emitter,
      event_emitter,
  });
}

}  // namespace ui::battle::menu

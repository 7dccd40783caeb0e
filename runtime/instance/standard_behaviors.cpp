/*
 * Fills the caller's behaviour table by handing it to each group's registration function in turn,
 * bindings first and maps last.
 */
#include "runtime/instance/areas.hpp"

namespace ui {

void register_standard_behaviors(BehaviorTable& table) {
  register_binding_behaviors(table);
  register_state_behaviors(table);
  register_flow_behaviors(table);
  register_input_behaviors(table);
  register_marker_behaviors(table);
  register_effect_behaviors(table);
  register_hud_behaviors(table);
  register_map_behaviors(table);
}

}  // namespace ui

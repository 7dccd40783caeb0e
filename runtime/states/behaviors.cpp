/*
 * Fills the behaviour table by calling four registration functions in turn, the state holder's
 * first; nothing else happens here.
 */
#include "runtime/instance/areas.hpp"
#include "runtime/states/registration.hpp"

namespace ui {

void register_state_behaviors(BehaviorTable& table) {
  states_detail::add_holder_behavior(table);
  states_detail::add_button_switch_behavior(table);
  states_detail::add_scrollbar_auto_hide_behavior(table);
  states_detail::add_action_runner_behavior(table);
}

}  // namespace ui

/*
 * Fills the caller's behavior table with the flow behaviors by handing it to one add function per
 * group, in turn.
 */
#include "runtime/flow/registration.hpp"
#include "runtime/instance/areas.hpp"

namespace ui {

void register_flow_behaviors(BehaviorTable& table) {
  flow_detail::add_emitter_behaviors(table);
  flow_detail::add_visibility_behaviors(table);
  flow_detail::add_focus_behaviors(table);
  flow_detail::add_layer_behaviors(table);
  flow_detail::add_mountpoint_behaviors(table);
  flow_detail::add_key_behaviors(table);
}

}  // namespace ui

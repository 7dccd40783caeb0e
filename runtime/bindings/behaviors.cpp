/*
 * Passes the caller's one table through six add functions in turn, one per behavior family; a
 * family without a call here is not added by it.
 */
#include "runtime/bindings/registration.hpp"
#include "runtime/instance/areas.hpp"

namespace ui {

void register_binding_behaviors(BehaviorTable& table) {
  bindings_detail::add_context_behaviors(table);
  bindings_detail::add_repeater_behaviors(table);
  bindings_detail::add_child_factory_behaviors(table);
  bindings_detail::add_set_value_behaviors(table);
  bindings_detail::add_event_repeater_behaviors(table);
  bindings_detail::add_placeholder_behaviors(table);
}

}  // namespace ui

// The behaviour registrations of this folder, one per file; register_binding_behaviors calls them.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui::bindings_detail {

void add_context_behaviors(BehaviorTable& table);
void add_repeater_behaviors(BehaviorTable& table);
void add_child_factory_behaviors(BehaviorTable& table);
void add_set_value_behaviors(BehaviorTable& table);
void add_event_repeater_behaviors(BehaviorTable& table);
void add_placeholder_behaviors(BehaviorTable& table);

}  // namespace ui::bindings_detail

// The behaviour registrations of this folder, one per file; register_state_behaviors calls them.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui::states_detail {

void add_holder_behavior(BehaviorTable& table);
void add_button_switch_behavior(BehaviorTable& table);
void add_scrollbar_auto_hide_behavior(BehaviorTable& table);
void add_action_runner_behavior(BehaviorTable& table);

}  // namespace ui::states_detail

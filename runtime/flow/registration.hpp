// The behaviour registrations of this folder, one per file; register_flow_behaviors calls them.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui::flow_detail {

void add_emitter_behaviors(BehaviorTable& table);
void add_visibility_behaviors(BehaviorTable& table);
void add_focus_behaviors(BehaviorTable& table);
void add_layer_behaviors(BehaviorTable& table);
void add_mountpoint_behaviors(BehaviorTable& table);
void add_key_behaviors(BehaviorTable& table);

}  // namespace ui::flow_detail

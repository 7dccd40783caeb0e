// The behaviour registrations of this folder, one per file; register_effect_behaviors calls them.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui::effects {

void add_skeletal_behaviors(BehaviorTable& table);
void add_world_loaded_behavior(BehaviorTable& table);

}  // namespace ui::effects

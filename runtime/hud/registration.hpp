// The behaviour registrations of this folder, one per file; register_hud_behaviors calls them.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui::hud {

void add_damage_marker_behavior(BehaviorTable& table);
void add_hit_direction_behavior(BehaviorTable& table);

}  // namespace ui::hud

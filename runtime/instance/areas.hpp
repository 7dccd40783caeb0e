// Each area of the runtime registers the behaviours of the component kinds it interprets.
#pragma once

#include "runtime/instance/behavior.hpp"

namespace ui {

void register_binding_behaviors(BehaviorTable& table);  // runtime/bindings
void register_state_behaviors(BehaviorTable& table);    // runtime/states
void register_flow_behaviors(BehaviorTable& table);     // runtime/flow
void register_input_behaviors(BehaviorTable& table);    // runtime/input
void register_marker_behaviors(BehaviorTable& table);   // runtime/markers
void register_effect_behaviors(BehaviorTable& table);   // runtime/effects
void register_hud_behaviors(BehaviorTable& table);      // runtime/hud
void register_map_behaviors(BehaviorTable& table);      // runtime/map

}  // namespace ui

// The world-loaded signal: a "WorldLoadedSignal" component raises the named trigger
// WORLD_LOADED_TRIGGER on its control when the client reports that the scene of the world
// `world` ("BattleWorld" when not given) has loaded, and at once when the control is made while
// that world stands loaded; again each time the world loads after it was unloaded. The components
// of the control that listen to that trigger (action runners, emitters) answer it, in
// declaration order.
#pragma once

#include <string_view>

#include "runtime/instance/ui_runtime.hpp"

namespace ui::effects {

inline constexpr std::string_view WORLD_LOADED_TRIGGER = "OnWorldLoaded";

// The client's report that the scene of the world `world` (one of the client's worlds) has loaded,
// or with `loaded` false that it was unloaded. Every world starts unloaded. Throws
// std::invalid_argument for a name that is no world. The signals answer when live values settle.
void report_world_loaded(UiRuntime& rt, std::string_view world, bool loaded = true);
bool world_loaded(UiRuntime& rt, std::string_view world);

}  // namespace ui::effects

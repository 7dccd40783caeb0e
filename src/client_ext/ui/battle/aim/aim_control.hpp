// The aim reticle: the crosshair in the middle of the battle HUD with its reload, cooldown,
// auto-fire and miss indicators, drawn from a world's aiming state.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A global builder (the module defines it for every prototype and also returns it). Props:
// `world` (the world whose aiming state it draws, "BattleWorld"). The result is a control
// centred on its parent and filling it; its second call adds children like any control's.
Node aim_control(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

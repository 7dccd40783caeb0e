// The grenade markers overlay (`client_ext/ui/battle/grenade_markers/overlay`): a control
// "grenade_markers" filling its parent with one grenade marker per `GrenadeMarkerComponent` of
// "BattleWorld" (context `grenade_markers`). The battle HUD root places it and adds its
// visibility switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::grenade_markers {

Node overlay();

}  // namespace ui::battle::grenade_markers

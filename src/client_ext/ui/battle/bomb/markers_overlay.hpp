// The bomb markers overlay (`client_ext/ui/battle/bomb/markers_overlay`): a control
// "bomb_markers" filling its parent, with one bomb marker per `BombMarkerComponent` and, drawn
// over them, one zone marker per `BombZoneMarkerComponent` of "BattleWorld". The battle HUD root
// places it and adds its visibility switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::bomb {

Node markers_overlay();

}  // namespace ui::battle::bomb

// The ping markers overlay (`client_ext/ui/battle/ping_markers/overlay`): a control
// "ping_markers_overlay" filling its parent with one ping marker per `PingUIMarkerComponent` of
// "BattleWorld" (context `markers`, numeric indices). The battle HUD root places it and adds its
// visibility switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::ping_markers {

Node overlay();

}  // namespace ui::battle::ping_markers

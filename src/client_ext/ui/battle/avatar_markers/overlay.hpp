// The avatar markers overlay (`client_ext/ui/battle/avatar_markers/overlay`): a control
// "markers_overlay" filling its parent with one avatar marker per `AvatarMarkersComponent` of
// "BattleWorld" (context `avatar_markers`), in the order of their `order`. The battle HUD root
// places it and adds its visibility switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::avatar_markers {

Node overlay();

}  // namespace ui::battle::avatar_markers

// The capture point markers overlay (`client_ext/ui/battle/capture_point_markers/overlay`): a
// control "capture_points" filling its parent with one marker per `CapturePointMarkerComponent`
// of "BattleWorld" (context `capture_points`), all drawn at a quarter of their opacity while the
// aim scope is drawn (`aim.draw_scope_overlay` of `AimHudSingleComponent`). The battle HUD root
// places it and adds its visibility switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::capture_point_markers {

Node overlay();

}  // namespace ui::battle::capture_point_markers

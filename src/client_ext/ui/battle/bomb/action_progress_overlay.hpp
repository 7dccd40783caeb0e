// The plant and defuse progress (`client_ext/ui/battle/bomb/action_progress_overlay`): the
// control "bomb_action_progress", 70 by 20 points, 80 points above the centre of its parent (the
// HUD root's safe-area group), showing the planting and, over it, the defusing bar of
// `BombInfoSingleComponent` (context `bomb_info`) while each is under way.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::bomb {

Node action_progress_overlay();

}  // namespace ui::battle::bomb

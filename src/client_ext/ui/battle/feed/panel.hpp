// The kill and ping feed (`client_ext/ui/battle/feed/panel`): a zero-width column "killfeed" 30
// points from the top and right of its parent (the HUD root's "info", inside the safe area), in
// which every ping and kill event of "BattleWorld" gets a line, newest at the bottom, each line
// ending on the column's right edge and growing to the left. The battle HUD root places it.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::feed {

Node panel();

}  // namespace ui::battle::feed

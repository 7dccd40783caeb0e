// The incoming hit arc "client_ext.ui.battle.aim.incoming_hit": a red arc around the screen
// centre that points toward whoever hit the player, keeps pointing there as the view turns, and
// fades out. Its event field: `azimuth` (the direction of the hit).
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::aim {

Node incoming_hit();

}  // namespace ui::battle::aim

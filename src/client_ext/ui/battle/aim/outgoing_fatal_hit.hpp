// The fatal hit marker "client_ext.ui.battle.aim.outgoing_fatal_hit": the larger square of four
// corner dashes that closes in on the aim point when the player's hit kills. Its event field:
// `vital` (the hit kills; otherwise the marker stays hidden).
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::aim {

Node outgoing_fatal_hit();

}  // namespace ui::battle::aim

// The attack or defend label (`client_ext/ui/battle/capture_point_attack_or_defend`): the word
// under a capture point, "capture_point_defend" for a point the player's team holds, else
// "capture_point_attack", for the capture point in scope as `item`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

// The control "attack_or_defend" with one text label; no prop is read. The caller adds its
// size, alignment, anchor and visibility.
Node capture_point_attack_or_defend(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle

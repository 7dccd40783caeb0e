// The effect cell "client_ext.ui.battle.effects.effect": a square with the effect's icon over a
// green (positive) or red (negative) fill that drains downward as the effect runs out. It reads
// `item`, one EffectInfoComponent.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::effects {

Node effect();

}  // namespace ui::battle::effects

// The effects panel: a row of small squares above the bottom edge of the battle HUD, one for
// each status effect acting on the player, in the order the effects started.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::effects {

inline constexpr std::string_view PANEL_KEY = "client_ext.ui.battle.effects.panel";
inline constexpr std::string_view EFFECT_KEY = "client_ext.ui.battle.effects.effect";

// A row "effects" centred horizontally with its bottom S.EFFECTS_PANEL.BOTTOM_OFFSET above its
// parent's, binding `effects` (every entity of "BattleWorld" with EffectInfoComponent) and
// repeating an effect cell per entity, sorted by `start_time_ms`.
Node panel();

}  // namespace ui::battle::effects

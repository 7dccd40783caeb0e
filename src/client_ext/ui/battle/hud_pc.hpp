// The battle HUD of computers: the battle map, the ability gauge with its stock count, the
// health and armour panel and the weapon panel, each where the HUD layout puts it. No buttons,
// no joypad, no look surface: the player's input reaches the world through the HUD root.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

inline constexpr std::string_view HUD_PC_KEY = "client_ext.ui.battle.hud_pc";

// Control "hud_pc", for the HUD root's "touchscreen_mountpoint": binds `ability`
// (AbilityInfoSingleComponent) and `map` (MinimapSingleComponent) and exposes them; reads `hud`
// and `battle` from the root.
Node hud_pc();

// The ability gauge's stock count: a control "holder" filling its parent, multiplying its tint,
// with the text "stockpile" of `ability.stockpile` 15 points from the right edge, centred
// vertically. The touch layer's ability button shows it too.
Node ability_stockpile();

}  // namespace ui::battle

// The home screen's card for one running battle pass: the coins still needed for the step, a
// bar over the step, the step's award, the step number on a badge over the card's corner and,
// while awards wait, the green award label. A tap opens that battle pass.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view BATTLE_PASS_TILE_KEY =
    "client_ext.ui.lobby.main.battle_pass_tile";
inline constexpr std::string_view BATTLE_PASS_BG_SPRITE =
    "/client_ext/sprites/lobby/battle_pass_bg.sprite";
inline constexpr std::string_view BATTLE_PASS_STEP_BG_SPRITE =
    "/client_ext/sprites/lobby/battle_pass_step_bg.sprite";
inline constexpr std::string_view CHALLENGE_CURRENCY_SPRITE =
    "/client_ext/sprites/shared/currency-challenge.sprite";

// Reads the battle pass event record `item` (a repeater element). A tap sends
// "lobby.battle_pass" with {eventName}, then "analytics.banner_click", and plays CLICK.
Node battle_pass_tile();

}  // namespace ui::lobby::main

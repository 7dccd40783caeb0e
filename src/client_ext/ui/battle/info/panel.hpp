// "client_ext.ui.battle.info.panel": the match status column at the top centre of the battle
// HUD. It declares the contexts its pieces read (`scores`, `battle`, `classes`, `tutorial`,
// `capture_points`, `player`, `round_info`) and exposes them to the score view that
// `battle.game_mode_view_module` names, below which come the game mode description after the
// first spawn, the invulnerability timer after later ones, the pre-battle countdown and the
// next-round notice after a death in a round battle without respawn. Shown only once the
// countdown has begun, outside the tutorial, after the player's first pick and while the first
// class selection is not open.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view PANEL_KEY = "client_ext.ui.battle.info.panel";

Node panel();

}  // namespace ui::battle::info

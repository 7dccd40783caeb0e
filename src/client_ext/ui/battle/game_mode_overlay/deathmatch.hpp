// The deathmatch page: an ally and an enemy, each with its pointer label.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view DEATHMATCH_KEY =
    "client_ext.ui.battle.game_mode_overlay.deathmatch";

Node deathmatch_page();

}  // namespace ui::battle::game_mode_overlay

// The handgun rounds page: one picture.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view GUNFIGHT_HANDGUN_ROUNDS_KEY =
    "client_ext.ui.battle.game_mode_overlay.gunfight_handgun_rounds";

Node gunfight_handgun_rounds_page();

}  // namespace ui::battle::game_mode_overlay

// The duel page: two enemies on either side of the duel picture.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view DUEL_KEY = "client_ext.ui.battle.game_mode_overlay.duel";

Node duel_page();

}  // namespace ui::battle::game_mode_overlay

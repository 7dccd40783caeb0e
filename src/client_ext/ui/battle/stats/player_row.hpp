// The player row of the battle statistics table, "client_ext.ui.battle.stats.player_row": one
// player of the repeater's `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::stats {

inline constexpr std::string_view PLAYER_ROW_KEY = "client_ext.ui.battle.stats.player_row";

Node player_row();

}  // namespace ui::battle::stats

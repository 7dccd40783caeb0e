// The team lead page: the two team leads, the live standings of the player's team and how the mode
// is won.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view TEAM_LEAD_KEY =
    "client_ext.ui.battle.game_mode_overlay.team_lead";

Node team_lead_page();

}  // namespace ui::battle::game_mode_overlay

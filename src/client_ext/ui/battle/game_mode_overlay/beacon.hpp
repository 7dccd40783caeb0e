// The beacon page: two enemies on either side of the beacon.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view BEACON_KEY = "client_ext.ui.battle.game_mode_overlay.beacon";

Node beacon_page();

}  // namespace ui::battle::game_mode_overlay

// "client_ext.ui.battle.info.afk_status": the inactivity screen the flow lays over the battle. A
// warning with the countdown while the player is about to count as inactive, a screen saying so
// once the player does; nothing otherwise. It binds `battle` itself.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view AFK_STATUS_KEY = "client_ext.ui.battle.info.afk_status";

Node afk_status();

}  // namespace ui::battle::info

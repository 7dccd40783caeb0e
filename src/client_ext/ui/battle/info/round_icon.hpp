// "client_ext.ui.battle.info.round_icon": one round slot of the skirmish view, blue for a round
// the player's side won (`item` 2), red for one the other side won (1), dark for any other.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view ROUND_ICON_KEY = "client_ext.ui.battle.info.round_icon";

Node round_icon();

}  // namespace ui::battle::info

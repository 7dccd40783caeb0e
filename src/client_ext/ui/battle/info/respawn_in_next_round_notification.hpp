// "client_ext.ui.battle.info.respawn_in_next_round_notification": after a death in a round-based
// match without respawns, a band saying the player comes back next round. It widens in as it is
// made, fades near its end and is given back 7 seconds after its event.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view RESPAWN_IN_NEXT_ROUND_KEY =
    "client_ext.ui.battle.info.respawn_in_next_round_notification";
inline constexpr std::string_view AUTO_HIDE_ANIMATION =
    "/client_ext/ui/battle/info/auto_hide_notification.act";
inline constexpr double NOTICE_SECONDS = 7.0;

Node respawn_in_next_round_notification();

}  // namespace ui::battle::info

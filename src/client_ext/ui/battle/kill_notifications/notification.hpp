// The kill notice "client_ext.ui.battle.kill_notifications.notification": "-1" in the colour of
// the side that lost a player, between the counts of the players still alive on each side,
// fading out over its four seconds.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::kill_notifications {

inline constexpr std::string_view NOTIFICATION_KEY =
    "client_ext.ui.battle.kill_notifications.notification";

// A control "kill_notification" reading `victim_type`, `alive_teammates` and `alive_enemies`.
Node notification();

}  // namespace ui::battle::kill_notifications

// The damage notifications overlay: a full-size control that brings up a floating damage number
// at the point of every hit the player deals.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::damage_notifications {

inline constexpr std::string_view OVERLAY_KEY = "client_ext.ui.battle.damage_notifications.overlay";
inline constexpr std::string_view NOTIFICATION_KEY =
    "client_ext.ui.battle.damage_notifications.notification";

// A control "damage_notifications" of its parent's full size, with a notification per
// `DamageNotificationEvent` of "BattleWorld": no maximum, ten preloaded, all recycled.
Node overlay();

}  // namespace ui::battle::damage_notifications

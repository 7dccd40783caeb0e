// The achievement notifications overlay: a row of badges in the upper middle of the battle HUD,
// one for each achievement the player earns, newest first.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::achievement_notifications {

inline constexpr std::string_view OVERLAY_KEY =
    "client_ext.ui.battle.achievement_notifications.overlay";
inline constexpr std::string_view NOTIFICATION_KEY =
    "client_ext.ui.battle.achievement_notifications.notification";

// A row "achievement_notifications" centred on the point at half the width and a quarter of the
// height of its parent, as large as one badge, sliding its badges over 0.2 seconds when one
// comes or goes; a badge per `AchievementEvent` of "BattleWorld", inserted at the front.
Node overlay();

}  // namespace ui::battle::achievement_notifications

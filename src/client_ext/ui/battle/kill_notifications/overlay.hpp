// The kill notice list "client_ext.ui.battle.kill_notifications.overlay": in modes without
// respawn, one notice per death above the middle of the battle HUD, the latest replacing the one
// before.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::kill_notifications {

inline constexpr std::string_view OVERLAY_KEY = "client_ext.ui.battle.kill_notifications.overlay";

// A control "kill_notifications" at 50% of its parent's width and 40% of its height (pivot at
// its centre), whose event repeater keeps one recycled notice for `UIKillFeedEvent`s.
Node overlay();

}  // namespace ui::battle::kill_notifications

// The team-lead notice list: one recycled notice for the battle world's team-lead notification
// events.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::team_lead {

inline constexpr std::string_view NOTIFICATION_OVERLAY_KEY =
    "client_ext.ui.battle.team_lead.notification_overlay";

// A control "team_lead_notifications", 0 wide and as high as its children, 100 points above the
// centre of its parent.
Node notification_overlay();

}  // namespace ui::battle::team_lead

// The team-lead notice "client_ext.ui.battle.team_lead.notification": the translated
// "team_lead_acquire_title" on a dark band across the upper middle of the HUD, played in and
// out by its animation file.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::team_lead {

inline constexpr std::string_view NOTIFICATION_KEY = "client_ext.ui.battle.team_lead.notification";

// A control "team_lead_notification" of 500 x 44, released 10 seconds after it took its event.
Node notification();

}  // namespace ui::battle::team_lead

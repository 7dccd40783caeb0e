// The team-lead panel: the team lead of the local player's team, crowned, over a second line
// that the battle world chooses.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::team_lead {

inline constexpr std::string_view PANEL_KEY = "client_ext.ui.battle.team_lead.panel";

// A column "team_lead_panel" binding `team_lead` (TeamLeadInfoSingleComponent), shown while
// `team_lead.local_team_lead_visible`.
Node panel();

}  // namespace ui::battle::team_lead

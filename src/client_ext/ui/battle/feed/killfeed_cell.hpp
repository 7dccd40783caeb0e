// The kill line of the feed, prototype "client_ext.ui.battle.feed.killfeed_cell": killer, how
// the kill was made, victim, coloured by each player's relation to the viewer. It sees the
// fields of its `UIKillFeedEvent` under their own names.
#pragma once

#include <string_view>

#include "client_ext/ui/battle/styles.hpp"
#include "runtime/values/node.hpp"

namespace ui::battle::feed {

inline constexpr std::string_view KILLFEED_CELL_KEY = "client_ext.ui.battle.feed.killfeed_cell";
inline constexpr std::string_view TEAM_LEAD_CROWN_SPRITE =
    "/client_ext/sprites/battle/markers_team_lead.sprite";

Node killfeed_cell();

}  // namespace ui::battle::feed

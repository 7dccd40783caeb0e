// The avatar marker, prototype "client_ext.ui.battle.avatar_markers.marker": the column over a
// player avatar (last reaction, team-lead crown, clan tag and nickname, and the role-coloured
// marker icon with its ability highlight, score plate and death animation, the bomb-carrier dot
// and the debuffs), or the small edge marker held at the screen border while the avatar is off
// screen. It sees its `AvatarMarkersComponent` entity as `item` and its world marker as
// `marker`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::avatar_markers {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.battle.avatar_markers.marker";
inline constexpr std::string_view DEATH_ANIMATION =
    "/client_ext/ui/battle/avatar_markers/death.act";

Node marker();

}  // namespace ui::battle::avatar_markers

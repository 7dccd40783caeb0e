// A player's last ping reaction over its avatar marker, prototype
// "client_ext.ui.battle.avatar_markers.ping_reaction": the reaction icon of the event's
// `icon_state`, seen only while "feed_cell.act" animates it from "start" to "finish" (both
// transparent, "finish" hidden) and given back 10 seconds after it took its event.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::avatar_markers {

inline constexpr std::string_view PING_REACTION_KEY =
    "client_ext.ui.battle.avatar_markers.ping_reaction";

Node ping_reaction();

}  // namespace ui::battle::avatar_markers

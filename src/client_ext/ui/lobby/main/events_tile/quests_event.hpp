// The events tile's block for a quests event: its top quests with their progress.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::string_view QUESTS_EVENT_KEY =
    "client_ext.ui.lobby.main.events_tile.quests_event";

// Reads the event record `item`: a full-width column "quests_event" (autotest tag "quests") of
// the quest rows of `item.topQuests`, in order. A tap on it sends "lobby.events" with
// {eventName} and no sound; as the innermost button it keeps the tile's own event from firing.
Node quests_event();

}  // namespace ui::lobby::main::events_tile

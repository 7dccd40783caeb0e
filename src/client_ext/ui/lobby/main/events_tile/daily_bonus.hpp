// The events tile's block for a daily bonus: one row per level that may be claimed now or is the
// next day's.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::string_view DAILY_BONUS_KEY =
    "client_ext.ui.lobby.main.events_tile.daily_bonus";

// Reads the event record `item`: a full-width column "daily_bonus" of the level rows of
// `item.levels`, in order. A tap on it sends "lobby.events.daily_bonus" with `item.name` and no
// sound; as the innermost button it keeps the tile's own event from firing.
Node daily_bonus();

}  // namespace ui::lobby::main::events_tile

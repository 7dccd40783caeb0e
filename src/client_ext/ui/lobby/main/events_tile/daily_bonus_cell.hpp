// One level of a daily bonus in the events tile: what may be done with it and its main award.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::string_view DAILY_BONUS_CELL_KEY =
    "client_ext.ui.lobby.main.events_tile.daily_bonus_cell";

// Reads the level record `item`: a full-width row "daily_bonus_cell", shown only while
// `mayBeClaimed` or `nextDay` holds, of a label (the translation of "claim_button" while the
// level may be claimed, else of "tomorrow_title" for the next day's) and a 50-point box with the
// thumbnail of `mainAward`, currency amounts shown and weapons untrimmed.
Node daily_bonus_cell();

}  // namespace ui::lobby::main::events_tile

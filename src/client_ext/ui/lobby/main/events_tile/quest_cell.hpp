// One top quest of a quests event in the events tile: its title, a check mark once done, and its
// progress bar.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::events_tile {

inline constexpr std::string_view QUEST_CELL_KEY =
    "client_ext.ui.lobby.main.events_tile.quest_cell";

// Reads the quest record `item` (`title`, `progress` from 0 to 1): a full-width column
// "quest_cell" on the kit's content stripe. The check mark shows from `progress` 1 on; the bar's
// fill shows above 0.01.
Node quest_cell();

}  // namespace ui::lobby::main::events_tile

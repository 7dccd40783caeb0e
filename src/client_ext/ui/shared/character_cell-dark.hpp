// The dark lobby's character tile: the character's picture with its title, rank sign, level and
// locked, discount and free marks; a tap sends the caller's event.
//
//   character_cell_dark::character_cell({{"event", "character"},
//                                        {"event_data", bind("{characterName: item.name}")},
//                                        {"title", bind("item.title")},
//                                        ...})({{"name", "cell"}, Size({{"vfixed", 240}})})
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::character_cell_dark {

// The button "character_cell", sized by the caller, on the dark box. Props (literal or live):
//   event, event_data  the flow event a tap sends (default target), with its data
//   title              the character's name, "title" along the bottom
//   rank               the rank record (`thumbnailPath`, `progress`) for the sign "rank_icon"
//   thumbnail          the character's picture, "thumbnail", fitted into the tile
//   level, level_max   the level sign "state_icon" in the top right corner
//   craft              the craft record (kept in the tile's data context as `craft`)
//   locked             the tile dims and the level sign shows the lock
//   has_discount, free the corner badge "badge_discount" (free wins)
// While pressed its content is at half alpha; a tap also plays CLICK.
Node character_cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::character_cell_dark

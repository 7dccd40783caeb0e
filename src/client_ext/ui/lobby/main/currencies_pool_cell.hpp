// One currency pool: how full it is, what the next refill adds and when it comes. The row of a
// repeater over `view.pools` of "currencies_pool_view", reading its pool record as `item`.
#pragma once

#include <string_view>

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view CURRENCIES_POOL_CELL_KEY =
    "client_ext.ui.lobby.main.currencies_pool_cell";
inline constexpr Color POOL_REFILL_COLOR = Color::rgba(0x19C8F9FF);
inline constexpr Color POOL_REFILL_COUNT_COLOR = Color::rgba(0xc5e7fdff);

// A row "pool_panel", full width and 60 high, 5 points apart: the icon of `item.currency`, then
// "progress_holder" (tag) taking the rest. Across it the pool bar of three stretched segments
// overlapping by 2 points, each weighted by its share of `item.fullAmount`: "amount_progress"
// (`amount`, shown while above 0), "refill_progress" in light blue (`refillAmount`, shown while
// above 0) and "bg_progress" (what is left, shown while the two fall short of the pool's size).
// A pool of size 0 gives every segment the weight 0: an empty bar, never a division fault. At
// its top right, while a refill is pending, "refill_count" (the refill amount with its sign) and
// the lobby timer (tag "timer") of `item.leftTimeStr`.
Node currencies_pool_cell();

}  // namespace ui::lobby::main

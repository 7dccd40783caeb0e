// The events tile's body: the block of the featured event's kind.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main::events_tile {

// A control as wide as its parent and as high as its tallest child, whose one child follows
// `item.type`: "DailyBonus" the daily bonus block, "QuestsEvent" the quests event block, anything
// else (none included) the hidden null prototype. It ignores its props.
Node events_cell_factory(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main::events_tile

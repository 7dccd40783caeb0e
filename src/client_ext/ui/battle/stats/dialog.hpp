// The battle statistics table "client_ext.ui.battle.stats.dialog": every player of the battle,
// teammates on the left and enemies on the right, sorted by place. Its texts are fixed English
// words.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::stats {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.battle.stats.dialog";

// One team's column "column" on a battle rectangle of `color`: the header row, then a player
// row per element of the expression object `expr` (default "player.allies") sorted by `place`,
// from the repeater named `name` (default "ally"). One call.
Node column(const Record& props, const Site& site = Site::current());

// A row centred on its parent, 90% of its width and 40% of its height, binding `allies` and
// `enemies`, with the column "ally" and the column "enemy".
Node dialog();

}  // namespace ui::battle::stats

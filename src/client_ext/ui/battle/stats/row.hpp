// The row of the battle statistics table: eight cells, from place to experience.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::stats {

// A row "player_cell" (full width, 20 high) of eight cells named "label", each weighted by its
// share of the row: `place` 0.1, `name` 0.4, `online`, `afk`, `alive`, `deaths`, `kills` 0.1
// each and `exp` 0.3. Each prop is a literal or a live binding; a missing one leaves its cell
// empty. Two-call form.
Node stats_dialog_row(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle::stats

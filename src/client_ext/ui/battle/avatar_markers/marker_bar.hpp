// The avatar markers' bars (`client_ext/ui/battle/avatar_markers/marker_bar`): the builder
// `marker_bar` and the two bar prototypes built like it, for hosts that repeat them over avatar
// records (which supply their `item`).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::avatar_markers {

inline constexpr std::string_view AP_PROGRESS_BAR_KEY =
    "client_ext.ui.battle.avatar_markers.ap_progress_bar";
inline constexpr std::string_view BAR_CELL_KEY = "client_ext.ui.battle.avatar_markers.bar_cell";

// The control library's progress bar "bar", filled `progress` (0 to 1) of its width, its fill
// and background colours from its state `state`: "ally" (when absent) blue on dark blue, "enemy"
// red on dark red.
Node marker_bar(const Record& props = {}, const Site& site = Site::current());

// "ap_progress_bar": a marker bar filled `item.ap` / `item.max_ap`, "ally" while
// `item.is_teammate`, `EQUIP_WIDTH` wide and as high as its parent.
Node ap_progress_bar();

// "bar cell": as high as its row, growing by the layout weight `item.weight`, on a background
// in the state's background colour, with "bar cell progress" `item.progress` of its width in the
// fill colour; the state is "ally" while `item.is_teammate`, else "enemy".
Node bar_cell();

}  // namespace ui::battle::avatar_markers

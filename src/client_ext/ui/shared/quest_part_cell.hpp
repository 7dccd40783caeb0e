// One part segment of a quest cell, "client_ext.ui.shared.quest_part_cell": instantiated by the
// cell's repeater over the quest's parts (`item`: {done}), with the quest record exposed as
// `view`. Lit yellow once its part is done, the quest's award amount beneath it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared {

inline constexpr std::string_view QUEST_PART_CELL_KEY = "client_ext.ui.shared.quest_part_cell";
inline constexpr std::string_view PART_NORMAL_SPRITE =
    "/client_ext/sprites/shared/progress_bar_bg.sprite";
inline constexpr std::string_view PART_DONE_SPRITE =
    "/client_ext/sprites/shared/progress_bar_small.sprite";

Node quest_part_cell();

}  // namespace ui::shared

// The shared quest cell "client_ext.ui.shared.quest_cell": one quest of a repeater over quest
// records (`item`: `title`, `award` {currency, amount}, `parts` [{done}], `nextRestoreTime`,
// `timeLeftStr`). While no renewal is pending it shows the title, the award line and a segment
// per part; while one is pending, the hourglass with the model's time text and the completion
// sign, and the award line only unless `hideAward` (a host's context value) holds.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared {

inline constexpr std::string_view QUEST_CELL_KEY = "client_ext.ui.shared.quest_cell";
inline constexpr std::string_view HOURGLASS_SPRITE =
    "/client_ext/sprites/shared/hourglass-icon.sprite";
inline constexpr std::string_view QUEST_COMPLETE_SPRITE =
    "/client_ext/sprites/shared/quest_complete_icon.sprite";

Node quest_cell();

}  // namespace ui::shared

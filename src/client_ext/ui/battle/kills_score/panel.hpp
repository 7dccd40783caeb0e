// The kill-streak panel: the current streak level between two mirrored blue bars that the
// blurred strips eat into as the streak's progress falls.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::kills_score {

inline constexpr std::string_view PANEL_KEY = "client_ext.ui.battle.kills_score.panel";

// A row "kills_streak" centred S.KILLS_SCORE.BOTTOM_OFFSET above its parent's bottom, binding
// `kss` (the local player's KillsStreakStatusComponent as `kss[0]`), shown while a streak of more
// than one level runs.
Node panel();

}  // namespace ui::battle::kills_score

// The kill score pop-up "client_ext.ui.battle.kills_score.kills_score": the signed score, in
// yellow with " / " and the translated title for a team-lead kill, shrinking away as it hides.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::kills_score {

inline constexpr std::string_view KILLS_SCORE_KEY = "client_ext.ui.battle.kills_score.kills_score";

// Reads `score` and `score_type`.
Node kills_score();

}  // namespace ui::battle::kills_score

// The two ways a side's score shows in the battle info panel: a bar filling towards the winning
// score (`team_progress`) and a tinted score box (`team_score`). Each returns a control "team"
// that the four team info prototypes configure.
//
//   team_progress({{"progress", bind("team_score / winning_score")}, {"left", true},
//                  {"text", bind("team_score")}, {"font", S.SCORES_PANEL.PROGRESS_FONT}})
//
// `team_progress` reads `progress`, `profit_progress`, `profit_visible`, `fill_color`,
// `profit_fill_color`, `background_color` (white at half alpha), `left`, `center`, `text`,
// `font` and `score_event`; `team_score` reads `background_color` (`COLOR.BLACK`), `text`,
// `font`, `center`, `left` and `score_event`. Both grow outwards from the timer: a `left` bar
// fills from its right edge.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::info {

inline constexpr std::string_view SCORE_EXPANDING_ANIMATION =
    "/client_ext/ui/battle/info/score_expanding.act";

Node team_progress(const Record& props = {}, const Site& site = Site::current());
Node team_score(const Record& props = {}, const Site& site = Site::current());

// The score text "label" filling a widget `width` points wide: centred with `center`, else
// right-aligned ending at 97 % of the width with `left`, else left-aligned from 3 %; drawn at
// 0.7 scale about that point. With `score_event` it plays the expanding animation on every
// "BattleWorld" event of that type. Nothing without both `text` and `font`.
Value score_text(const Record& props, double width);

}  // namespace ui::battle::info

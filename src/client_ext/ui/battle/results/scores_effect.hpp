// The scores effect: the two score blocks of a round's or a battle's result, sliding apart from
// the centre into the colours of a win, a draw or a loss.
//
//   scores_effect({{"state", bind("...")}, {"winner_score", ...}, {"loser_score", ...},
//                  {"animate", true}})({Anchor({{"hcenter", 0}})})
//
// Props, each read once when the control is built: `state` ("win", "tie" or "lose", literal or
// live; "win" when left out), `winner_score` and `loser_score` (what the front block "fg_block"
// and the back block "bg_block" show, literal or live), `animate` (the holder stands in "hidden"
// before its first state, so the entrance SCORES_EFFECT_ANIMATION plays when the control is
// made; without it the final state shows at once and nothing ever plays), `speed` (of the
// entrance, 1), `colorize_loser` (the back block takes the other side's colour, else dark grey)
// and `show_titles` (the side titles "teammates_title" and "enemies_title" beside the blocks).
//
// The root "scores_effect" is 412 by 41 points: twice its widest block. On a win and on a draw
// the front block stands 90 points left of the centre and the back block 90 right; on a loss
// the other way round. It sends nothing and takes no input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::results {

inline constexpr std::string_view SCORES_EFFECT_ANIMATION =
    "/client_ext/ui/battle/results/scores_effect.act";
inline constexpr std::string_view SCORES_EFFECT_SPRITE =
    "/client_ext/sprites/battle/results/scores_effect_bg.sprite";

Node scores_effect(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::results

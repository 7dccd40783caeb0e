// The MVP result banner "client_ext.ui.battle.results.mvp.mvp_victory_legacy": the victory
// banner standing still, its outcome `state` of "battle_results_mvp_view" (`mvp_view`, declared
// on the banner's root "victory_effect"). It has no entrance: it shows its final look from the
// first frame and recolours at once when the outcome changes. It sends nothing and takes no
// input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::results::mvp {

inline constexpr std::string_view MVP_VICTORY_KEY =
    "client_ext.ui.battle.results.mvp.mvp_victory_legacy";
inline constexpr std::string_view MVP_VIEW = "battle_results_mvp_view";

Node mvp_victory_legacy();

}  // namespace ui::battle::results::mvp

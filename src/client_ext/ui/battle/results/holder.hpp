// The results holder "client_ext.ui.battle.results.holder": the root of the battle's results.
// The flow injects the result pages into its mountpoint "battle_results" (stacked, the last on
// top), under the tutorial model (`tutorial`) and the funnel gates (`funnel`), both exposed to
// the pages. While it exists nothing beneath it takes input, also where no page covers the
// screen. Above the pages the lesson layer "tutorial_layer" takes the pages' lesson pop-ups.
// It has no tag and sends nothing of its own.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::results {

inline constexpr std::string_view HOLDER_KEY = "client_ext.ui.battle.results.holder";
inline constexpr std::string_view RESULTS_MOUNTPOINT = "battle_results";

Node holder();

}  // namespace ui::battle::results

// The results button bar "client_ext.ui.battle.results.buttons": a row 60 points high across
// its parent. At the left the icon buttons that ask for the result pages (experience, quests, my
// statistic, team statistic), each shown while its flag of "battle_results_basic_view"
// (`basic_view`) and the funnel gate `funnel.canShowResultsStatsButtons` both hold (outside the
// results holder there is no gate, and they stay hidden); at the right the subscribe, lobby
// ("back") and next buttons, each shown while its flag holds, sharing the free width with a
// spring, none wider than 310 points.
//
// Every button sends its flow event without data to the default target, with the buttons' own
// click sound; the next button sends whatever `nextButtonEvent` names when it is clicked, and
// nothing while that is empty.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::results {

inline constexpr std::string_view BUTTONS_KEY = "client_ext.ui.battle.results.buttons";
inline constexpr std::string_view BASIC_VIEW = "battle_results_basic_view";

Node buttons();

}  // namespace ui::battle::results

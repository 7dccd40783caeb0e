// A row of the trophy road's awards at one step of the rating ladder.
//
//   trophy_road::awards({{"awards", bind("item.awards")}})({{"name", "step_awards"}})
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::trophy_road {

inline constexpr std::string_view AWARD_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.trophy_road.awards.auto_placeholder";
inline constexpr double AWARDS_ROW_HEIGHT = 205;
inline constexpr double AWARDS_ROW_MIN_WIDTH = 100;
inline constexpr Color AWARDS_DEFAULT_COLOR{0.55, 0.55, 0.55, 1.0};

// A row "awards", 2 points between cells, AWARDS_ROW_HEIGHT high and as wide as its cells but at
// least AWARDS_ROW_MIN_WIDTH, repeating AWARD_PLACEHOLDER_KEY over `awards.total`. It exposes
// `awards` (an awards record, literal or live) and `color` (AWARDS_DEFAULT_COLOR) to its cells.
Node awards(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::trophy_road

// The round icon "client_ext.ui.battle.results.round_icon": one square of 46 points per round
// record, which a repeater hands it as `item` (`is_played`, `is_win`, `is_lose`, `is_latest`).
//
// Its state, first match: "none" for a round not played (dark, no icon), "win", "lose", else
// "tie"; so a record with both `is_win` and `is_lose` shows as won. While `is_latest` holds, the
// marks "latest_top" (above the square) and "latest_bottom" (below it, upside down) frame it,
// played or not. It sends nothing and takes no input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::results {

inline constexpr std::string_view ROUND_ICON_KEY = "client_ext.ui.battle.results.round_icon";
inline constexpr std::string_view ROUND_WIN_SPRITE = "/client_ext/sprites/battle/round_win.sprite";
inline constexpr std::string_view ROUND_LOSE_SPRITE =
    "/client_ext/sprites/battle/round_lose.sprite";
inline constexpr std::string_view ROUND_TIE_SPRITE = "/client_ext/sprites/battle/round_tie.sprite";
inline constexpr std::string_view ROUND_LATEST_SPRITE =
    "/client_ext/sprites/battle/round_latest.sprite";

Node round_icon();

}  // namespace ui::battle::results

// A league column of the ladder, repeated over `view.leagues` with the league record as `item`
// and its index as `key`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view RATING_CELL_KEY = "client_ext.ui.lobby.account.rating_cell";
inline constexpr std::string_view RATING_ICON = "/client_ext/sprites/shared/rating-icon.sprite";

// "rating_cell", of layout weight 1 and its row's full height, in the state "active" while the
// player's `view.league` is its `league` (translucent yellow, white texts, the player's rating
// shown), else "inactive" (translucent black, texts at half alpha, the rating line hidden with
// its 30 points kept). Top to bottom, 10 points apart within a 10-point margin: the rating line
// "current_rating", the league name "league_title", the threshold line "threshold" (the
// threshold and "+"), 30 points, the picture area "picture_area" with the picture "league_icon"
// (100 points square) centred at half its width and at 1 - `key` / (`leaguesCount` - 1) of its
// height (the bottom for a ladder of one league, and never outside the area when the count
// disagrees with the list), 20 points, and the row "divisions" of division labels spread evenly.
// The column hands its league record on to the labels as `column_league`, beside `view`.
Node rating_cell();

}  // namespace ui::lobby::account

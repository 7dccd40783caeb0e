// The player's standing on the trophy road: league, division, rating, progress and the next
// award, on a titled tile that opens the trophy road. The host puts the trophy road summary
// record in scope as `view`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view TROPHY_ROAD_TILE_KEY =
    "client_ext.ui.lobby.main.trophy_road_tile";
inline constexpr std::string_view TROPHY_ROAD_EVENT = "lobby.trophy_road";
inline constexpr std::string_view RATING_ICON_SPRITE =
    "/client_ext/sprites/shared/rating-icon.sprite";

// A titled tile "trophy_road_tile" ("trophy_road_title") that is a button: a tap sends
// "lobby.trophy_road" and clicks. Its body holds at the top left the league picture "league"
// with the "division" at its bottom right corner, and along the bottom the rating line "rating"
// (tag "rank": the rating icon, `view.rating` grouped, and the next award's picture with the
// next item "item_thumbnail" on it) over the yellow bar "player_progress", whose fill shows only
// above a progress of 0.1 and whose rest only below 1.
Node trophy_road_tile();

}  // namespace ui::lobby::main

// A ranking row of the leaderboard, repeated over `model.current.contents.list` with the entry as
// `item` and its index as `key`; `model` ("leaderboard_model") comes from the page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::leaderboard {

inline constexpr std::string_view LEADERBOARD_CELL_KEY =
    "client_ext.ui.lobby.leaderboard.leaderboard_cell";
inline constexpr std::string_view PLAYER_SELECTED_EVENT = "leaderboard.player_selected";
inline constexpr std::string_view PLAYER_DETAILS_EVENT = "leaderboard.player_details";
inline constexpr std::string_view PLAYER_ACCOUNT_EVENT = "players.account";
inline constexpr std::string_view FRIEND_INVITE_EVENT = "friends.invite";
inline constexpr std::string_view PLAYER_CELL_LAYER = "player_cell_layer";
inline constexpr std::string_view RANKING_LIST = "ranking_list";

inline constexpr std::string_view FIRST_PLACE_SPRITE =
    "/client_ext/sprites/lobby/leaderboard-1st-place.sprite";
inline constexpr std::string_view SECOND_PLACE_SPRITE =
    "/client_ext/sprites/lobby/leaderboard-2nd-place.sprite";
inline constexpr std::string_view THIRD_PLACE_SPRITE =
    "/client_ext/sprites/lobby/leaderboard-3rd-place.sprite";
inline constexpr std::string_view RATING_ICON_SPRITE =
    "/client_ext/sprites/shared/rating-icon.sprite";

// The button "leaderboard_record" (tag "leader_" and the key), full width and 48 points high: a
// row, 2 points apart within a 3-point margin, of the place "leaderboard_position" (55 points:
// the gold, blue or bronze frame for places 1 to 3, else `positionText`), the name part
// (`nickname`, the clan tag while there is one, and the details button on every row but the
// player's own), the league picture (60 points) and the rating (160 points), each on the row's
// colour: yellow on the player's own row, green on a friend's, else the box's normal background.
// A yellow frame surrounds the row whose player is `current.contents.selectedPlayerId`. A click
// sends "leaderboard.player_selected" with the id and clicks.
//
// The player's own row is held inside "ranking_list" while the list scrolls past it and is drawn
// in "player_cell_layer", over the other rows, still clipped by the list.
//
// The details button "details_button" toggles the player's pop-up through the model: it sends
// "leaderboard.player_details" with the id, or "" while that pop-up is open. The pop-up (shown
// while `model.popupPlayerId` is the row's id) offers "friend_profile" ("players.account") and,
// to a player neither a friend nor the player, "friends_invite_button" ("friends.invite"); each
// then sends "leaderboard.player_details" without data, as does a press outside it.
Node leaderboard_cell();

}  // namespace ui::lobby::leaderboard

// The league ladder dialog: the season's leagues side by side on a rising staircase, the
// player's league and division bright and the player's rating over that league, and below them
// the next reward with a button to see it. The view model "account_rating_view" is `view`,
// exposed to the league columns and their division labels.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view RATING_KEY = "client_ext.ui.lobby.account.rating";
inline constexpr std::string_view ACCOUNT_RATING_VIEW = "account_rating_view";
inline constexpr std::string_view RATING_AWARDS_EVENT = "lobby.account.rating.awards";
inline constexpr std::string_view HELVETICA_FACE_SET = "/client_ext/fonts/helvetica.faceset";

// The framed dialog, full width and 0.85 of the screen high, without a title. Its column
// "divisions_view" (tag; 0.8 of the width, centred, 15 points between rows): 10 points, the
// ladder "ladder" (a row of league columns over `view.leagues`, 3 points apart, sharing the
// width), the reward row "reward" while `nextLeague` and `nextDivision` both hold (the
// "rating_reward" text of their titles and the button "button_rating_reward_discover", which
// sends "lobby.account.rating.awards" and leaves the dialog open), 10 points.
Node rating();

}  // namespace ui::lobby::account

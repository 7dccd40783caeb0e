// The next-reward dialog: the league and division of the player's next reward, a note when its
// awards were received already, and the awards themselves, from "account_rating_view" (`view`).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view RATING_AWARDS_KEY = "client_ext.ui.lobby.account.rating_awards";

// A tutorial root (the award cells' lessons read `tutorial`) holding the framed dialog, full
// width and 0.7 of the screen high, without a title and with no spacing: a clipped scroll area
// "rating_awards_list" (content that fits stands centred both ways) over the column
// "rating_awards_content" (0.8 of the width, 30 points between rows within 20): the heading
// "heading" (the "rating_reward" text of `nextLeagueTitle` and `nextDivisionTitle` between two
// rules), "award_already_received" while `nextAwardsReceived` holds, and the awards list of
// `nextAwards`.
Node rating_awards();

}  // namespace ui::lobby::account

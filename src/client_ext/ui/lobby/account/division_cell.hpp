// A division label of a league column, repeated over the league's `divisions` with the division
// record as `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view DIVISION_CELL_KEY = "client_ext.ui.lobby.account.division_cell";

// "division_cell": the division's `title` (17 points of the helvetica face set), as large as
// its text, with the column's league record as `league` and `view` in scope; "active" (white)
// when the player's `view.league` and `view.division` are this league and division, else
// "inactive" (white at 0.2).
Node division_cell();

}  // namespace ui::lobby::account

// The leaderboard page: the global and local boards of players by rating, the season's name and
// time left, and the 3D scene beside them, from the view model "leaderboard_model" (bound as
// `model` and exposed to the tabs, the rows and their pop-ups).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::leaderboard {

inline constexpr std::string_view LEADERBOARD_KEY = "client_ext.ui.lobby.leaderboard.leaderboard";
inline constexpr std::string_view LEADERBOARD_MODEL = "leaderboard_model";

// "leaderboard_page" (tag), filling its parent, top to bottom: the tab row "leaderboard_tabs"
// (53 points: "global_tab", "local_tab"), 15 points, a row split 3 : 2 and the layer
// "player_cell_layer" (no size). The row's left column "season_column" holds the season header
// (the translated `seasonTitle`, the timer of `seasonFinishTimeStr` while it is not empty) over
// the error text "no_records" (`current.contents.errorStr`, untranslated) while there is one,
// else the list "ranking_list" of ranking rows; its right part "scene_area" turns drags into
// "rotate" and "end_rotate" look actions of "BackgroundFxWorld" and tells that world where it
// lies.
Node leaderboard();

}  // namespace ui::lobby::leaderboard

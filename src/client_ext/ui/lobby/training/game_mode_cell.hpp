// A game mode of a training room's settings, three to a line: the element `item` of the mode
// list with its repeater key `key`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view GAME_MODE_CELL_KEY =
    "client_ext.ui.lobby.training.game_mode_cell";
inline constexpr std::string_view TOGGLE_GAME_MODE_EVENT = "room.toggle_game_mode";

// A button 250 x 150 on the standard box with a bright fill, ending its line of a flow layout
// after every third element (by `item.index`): the picture `item.thumbnailPath` at its natural
// size, centred in the free height, over the caption `tr(item.title)` 15 points above the
// bottom. A tap sends "room.toggle_game_mode" with the repeater key and clicks.
Node game_mode_cell();

}  // namespace ui::lobby::training

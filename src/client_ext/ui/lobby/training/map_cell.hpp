// A map of a training room's settings, five to a line: the element `item` of the map list with
// its repeater key `key`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view MAP_CELL_KEY = "client_ext.ui.lobby.training.map_cell";
inline constexpr std::string_view TOGGLE_MAP_EVENT = "room.toggle_map";

// A button 150 x 150 without a background, ending its line of a flow layout after every fifth
// element (by `item.index`): the picture `item.thumbnailPath` fitted in the free height over the
// caption `tr(item.title)`. A tap sends "room.toggle_map" with the repeater key and clicks.
Node map_cell();

}  // namespace ui::lobby::training

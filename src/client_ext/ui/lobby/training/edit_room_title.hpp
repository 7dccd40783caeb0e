// The title of the screen that sets up a training room.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view EDIT_ROOM_TITLE_KEY =
    "client_ext.ui.lobby.training.edit_room_title";
Node edit_room_title();

}  // namespace ui::lobby::training

// The title of the screen that invites players into a training room.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view INVITE_ROOM_TITLE_KEY =
    "client_ext.ui.lobby.training.invite_room_title";
Node invite_room_title();

}  // namespace ui::lobby::training

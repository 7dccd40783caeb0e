// One row of the chat's message list: the cell that shows its message, chosen by the message's
// kind.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view ABSTRACT_MESSAGE_CELL_KEY =
    "client_ext.ui.lobby.chat.abstract_message_cell";

// "abstract_message_cell": full width and as high as the cell it makes for the message `item`
// (handed on to that cell): the text message cell for a "TEXT" message, the clan service message
// cell for a "SERVICE" message of the clan's chat, else none, so that the row takes no room.
Node abstract_message_cell();

}  // namespace ui::lobby::chat

// A message a player wrote in the chat: the author, the time and the text, the player's own
// messages set off to the right.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view MESSAGE_CELL_KEY = "client_ext.ui.lobby.chat.message_cell";

// "message_cell", full width and as high as its bubble, over the message `item`, in the state
// "me" while `item.isMe` holds (60 points free on the left, the name in ACCENT_BRIGHT), else
// "not_me" (60 free on the right, the name in ACCENT_REGULAR). The bubble "message_bubble", on
// BOX_HEADER_BG, 10 points of margin inside, is a column of the header line ("player_name",
// SMALL_BOLD, then "time", SMALL, ACCENT_REGULAR, at its right end) over "message_text" (H3,
// word-wrapped, a further 10 points in from both sides). Its texts keep their own colours under any
// tint.
Node message_cell();

}  // namespace ui::lobby::chat

// A service message of the clan's chat (a member joined, a rank changed...), on green when it is
// good news and on red otherwise.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view CLAN_SERVICE_MESSAGE_CELL_KEY =
    "client_ext.ui.lobby.chat.clan_service_message_cell";

// A row "clan_service_message_cell", full width and 10 points higher than its tallest element,
// over the message `item`: the state "positive" (opaque 112, 140, 65) while `item.positive`
// holds, else "negative" (128, 40, 40) for its background; "service_text" (H3, centred, taking
// the width left over) and the icon "trailing_icon", `item.trailingSprite` at 32 x 32, shown
// while there is one. Its text and icon keep their own colours under any tint.
Node clan_service_message_cell();

}  // namespace ui::lobby::chat

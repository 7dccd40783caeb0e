// The squad buttons below the chat's contacts, inside their scrolling list: more members, or
// leaving the squad.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view SQUAD_INNER_BUTTONS_KEY =
    "client_ext.ui.lobby.chat.squad_contact_list_inner_buttons";

// A full-width column "squad_contact_list_inner_buttons", 5 apart and as high as its content,
// over "squad_view" (as `squad`): the bordered buttons "chat_add_squad_members" (while the squad
// has a free place; "chat.friends") and "chat_leave_squad" ("squad.leave"), full width, 60 high,
// each playing CLICK.
Node squad_contact_list_inner_buttons();

}  // namespace ui::lobby::chat

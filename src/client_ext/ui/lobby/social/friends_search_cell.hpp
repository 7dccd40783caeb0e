// One player found by the friends page's search: who the player is, the rating, an invitation to
// become friends and the squad button.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view FRIENDS_SEARCH_CELL_KEY =
    "client_ext.ui.lobby.social.friends_search_cell";
inline constexpr std::string_view FRIEND_INVITE_EVENT = "friends.invite";

// A row "friends_search_cell", full width and 50 high, over the player record `item`, its panels
// the dark box's content spacing apart: the friend row's "player_panel" (without the activity
// text) and "rating_panel"; "invite_panel", 200 wide, holding the bordered button
// "friend_invite_button" (tr "invites_variant_friend_title"), which sends "friends.invite" with
// `item.id` and plays CLICK and is hidden while `item.isFriend` or `item.isMe` holds; and the
// friend row's "squad_panel".
Node friends_search_cell();

}  // namespace ui::lobby::social

// The friends page: the player search, the friends grouped into clan mates and personal friends
// with their row menus and squad buttons, the invitation link and the way to Discord.
//
// The page reads three view models, exposed to its rows: "friends_view" as `friends`,
// "friends_search_view" as `search` (its `query` is two-way bound to the search field) and
// "squad_view" as `squad`. It sends only flow events; the search text itself is never event data,
// the logic reads `search.query`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view FRIENDS_KEY = "client_ext.ui.lobby.social.friends";
inline constexpr std::string_view FRIENDS_SEARCH_EVENT = "friends.search";
inline constexpr std::string_view SHARE_INVITE_EVENT = "friends.share_invite_link";
inline constexpr std::string_view DISCORD_EVENT = "social.discord";
inline constexpr std::string_view DISCORD_ICON = "/client_ext/sprites/lobby/social-discord.sprite";

// The page "friends_view" (autotest tag "friends_view"), filling its area, taking the focus and
// pointer input; Esc and Back send "back" to the owner. A column of:
//   "top_row"     60 high: the box "search_box" with the field "search_field" (tag
//                 "friends_search_field"; confirming sends "friends.search" and hides the
//                 on-screen keyboard) and the button "search_button" (200 wide, tag
//                 "search_button", "friends.search"); then "invite_button" (300 wide, tag
//                 "invite_friends_button", "friends.share_invite_link")
//   "list_box"    the scroll area "friends_list" (while there are friends or results) with the
//                 sections "search_section", "clan_section" and "personal_section" (header tags
//                 "search_friends", "clan_friends", "personal_friends"; their lists
//                 "search_friends" (tag "search_friends_list"), "clan_friends" and
//                 "personal_friends"), or the message "no_friends_message"
//   "bottom_row"  60 high: the description and "discord_button" (tag "social_discord",
//                 "social.discord")
Node friends();

}  // namespace ui::lobby::social

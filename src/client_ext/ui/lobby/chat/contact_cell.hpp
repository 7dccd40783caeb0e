// One row of the chat's contact list: the contact's name, clan, online or ready state and rating,
// with a pop-up of what the player may do to that contact.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view CONTACT_CELL_KEY = "client_ext.ui.lobby.chat.contact_cell";
inline constexpr std::string_view ADMIN_ICON = "/client_ext/sprites/lobby/administrator.sprite";
inline constexpr std::string_view POPUP_MARKER_SPRITE =
    "/client_ext/sprites/lobby/popup-button.sprite";
inline constexpr std::string_view POPUP_MARKER_OPEN_SPRITE =
    "/client_ext/sprites/lobby/popup-button-pressed.sprite";
inline constexpr std::string_view READY_MARKER_SPRITE =
    "/client_ext/sprites/lobby/marker-ready.sprite";
inline constexpr std::string_view NOT_READY_MARKER_SPRITE =
    "/client_ext/sprites/lobby/marker-not-ready.sprite";

// A button "contact_cell" (autotest tag "contact_cell"), full width and 65 high, over the chat
// contact record `item`, holding `popup_visible` (false at first). It takes input only while
// `item.isMe` is false: a press plays CLICK, a click opens or closes its pop-up. Its state
// holders, in order: the pop-up marker ("hidden" on the own row, "open", "closed"), the name
// colour ("me", "not_me"), the status ("online", "offline") and the ready marker ("ready",
// "not_ready"). Its panels:
//   "player_panel"  the 30-point "marker_slot" with the online dot "status_dot" (or, for a
//                   squadmate, "ready_marker"), the column of "admin_icon" (while the contact owns
//                   the squad or the clan), "contact_name" and "clan_tag" (while there is one),
//                   and the marker "popup_marker"
//   "rating_panel"  100 wide, the rating
// The pop-up (below the row, offset -10, 300 wide, drawn in the nearest "popup_layer", the chat
// dialog's) offers "friend_profile" ("chat.account"), "squad_kick" ("squad.kick_member_request"
// then "squad.show_member_popup"), "clan_member_ban" ("clan.member.ban_in_chat") and
// "clan_member_unban" ("clan.member.unban_in_chat"), each but the first while the contact's flag
// allows it; each sends `item.id` with its first event, closes the pop-up and plays CLICK. A
// press outside the row and the pop-up closes it.
Node contact_cell();

}  // namespace ui::lobby::chat

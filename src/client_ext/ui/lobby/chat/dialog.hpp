// The chat dialog: the chat's contacts beside its messages, with the line the player writes in,
// or, while the chat is inactive, the one button that starts it.
//
// It reads the view models "chat_view" (as `view`; its `message` is two-way bound to the input
// field) and "contact_list_view" (as `contacts`), and the flow's active states (`flow`). The
// message is never event data: the logic reads `view.message`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.lobby.chat.dialog";
inline constexpr std::string_view CHAT_CLOSE_EVENT = "chat.close";
inline constexpr std::string_view SEND_MESSAGE_EVENT = "chat.send_message";
inline constexpr std::string_view CONTACT_LIST_INNER_MOUNTPOINT = "contact_list_inner_mountpoint";
inline constexpr std::string_view CONTACT_LIST_OUTER_MOUNTPOINT = "contact_list_outer_mountpoint";

// The `fade_dialog` "chat_dialog" (autotest tag "chat_dialog") holding "body", hidden while the
// flow state "ChatAccount" or "GameModeSelection" is active: on black at 0.9, it takes the focus
// and pointer input, and Esc or Back sends "chat.close" to the owner. Inside:
//   "main_box"      the contact pane "contact_pane" (a third of the width, 350 to 500 points)
//                   with the list "contact_list" (contact cells by `id`, then the mountpoint
//                   "contact_list_inner_mountpoint") over "contact_list_outer_mountpoint", or,
//                   while the chat is inactive, "create_chat" (tag "create_chat", sending the event
//                   that `view.inactiveChatEvent` names); the message pane "message_pane" (keyboard
//                   avoidance) with "message_list" (message rows by `id`, pinned), or
//                   "inactive_hint"; and the close button "close_btn" ("close_dialog" to the
//                   owner, "chat.close", CLOSE), which takes the focus and sends "chat.close" to
//                   the owner on Esc or Back
//   "input_bar"     hidden while inactive: "input_field" (black H2 on white; confirming sends
//                   "chat.send_message" and plays CLICK; input only while no `view.banMessage`)
//                   under "message_hint" and "ban_message", and "send_button" (while writing is
//                   allowed, "chat.send_message")
//   "popup_layer"   the layer the contacts' pop-ups are drawn in, above everything else
Node dialog();

}  // namespace ui::lobby::chat

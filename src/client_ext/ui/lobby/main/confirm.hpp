// The lobby's generic question: every text and both answers come from the view model
// "message_dlg_view" (bound as `view`), so the client asks anything without a prototype of its
// own. It cannot be dismissed: the player must pick one of the two answers.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view CONFIRM_KEY = "client_ext.ui.lobby.main.confirm";

// The answer dialog, sized by its content with 30 points between its rows: the title
// `view.title`, the message `view.message` (its row hidden while the message is not truthy), the
// "no" button (`view.no_caption`, `view.no_event`, `view.no_data`) left of the "yes" button (the
// same `yes_` fields). An answer sends its event with its data (default target), then
// "close_dialog" to the owner, and clicks.
Node confirm();

}  // namespace ui::lobby::main

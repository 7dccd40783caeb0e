// The lobby's message dialog "client_ext.ui.lobby.base.error_dialog": the title and message
// that the client publishes in the view model "message_dlg_view" (bound as `view`) on an
// autosized dialog frame (tag "message_dialog"); a missing or empty title reads as the
// translation of "common_error". The player closes it as any frame; it sends nothing else.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view ERROR_DIALOG_KEY = "client_ext.ui.lobby.base.error_dialog";

Node error_dialog();

}  // namespace ui

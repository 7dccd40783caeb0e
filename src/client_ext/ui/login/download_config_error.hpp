// The start-up dialog shown when the client's configuration could not be downloaded: the title
// and message of "message_dlg_view", a resume button and, where the client allows it, a button
// into the developer menu. It cannot be dismissed.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::login {

inline constexpr std::string_view DOWNLOAD_CONFIG_ERROR_KEY =
    "client_ext.ui.login.download_config_error";
inline constexpr std::string_view DEV_MENU_EVENT = "dialog.dev_menu";

// A frame sized by its content (spacing 30) without a close button, titled `view.title`, that
// binds "message_dlg_view" as `view`: the message `view.message`, then a 60-point row (10 in from
// both sides) whose buttons, 310 wide and 10 apart, stand at its right end: "Dev menu ({})" with
// `view.extra.dev_error` in the braces (tag "dialog.dev_menu", while
// `view.extra.dev_menu_visible` holds) and "common_resume" (tag "dialog.yes"). A click sends
// "close_dialog" to the owner, then the button's event, then plays SOUNDS.CLICK.
Node download_config_error();

}  // namespace ui::login

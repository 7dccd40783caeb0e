// The start-up dialog shown when the device lacks the store services the game needs: its only way
// out quits the game.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::login {

inline constexpr std::string_view MISSING_GOOGLE_PLAY_SERVICES_ERROR_KEY =
    "client_ext.ui.login.missing_google_play_services_error";
inline constexpr std::string_view GAME_QUIT_EVENT = "game.quit";

// A confirm dialog sized by its content (spacing 30), not closable: the title
// "missing_google_play_services_title", the message "missing_google_play_services" and the one
// button "yes" ("exit_game_button_caption"), which sends "game.quit", then "close_dialog" to the
// owner, then plays SOUNDS.CLICK.
Node missing_google_play_services_error();

}  // namespace ui::login

// The question whether to leave the game, which the home screen asks for on Esc or Back.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view EXIT_GAME_DIALOG_KEY =
    "client_ext.ui.lobby.main.exit_game_dialog";
inline constexpr std::string_view EXIT_GAME_EVENT = "lobby.exit_game";

// A closable answer dialog sized by its content, 30 points between rows: "yes" sends
// "lobby.exit_game", "no" the answer dialog's "dialog.no"; each then "close_dialog" to the owner
// and a click. Every dismissal (outside tap, close button, Esc, Back) answers "dialog.no" too.
Node exit_game_dialog();

}  // namespace ui::lobby::main

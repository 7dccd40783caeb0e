// The invitation to rate the game in its store, over a dark veil.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view RATE_APP_KEY = "client_ext.ui.lobby.main.rate_app";
inline constexpr std::string_view RATE_APP_CONFIRM_EVENT = "lobby.rate_app_confirm";
inline constexpr std::string_view RATE_APP_CANCEL_EVENT = "lobby.rate_app_cancel";
inline constexpr std::string_view RATE_APP_SPRITE = "/client_ext/sprites/lobby/rate_app.sprite";
inline constexpr std::string_view RATE_APP_CLOSE_SPRITE =
    "/client_ext/sprites/lobby/offers/close.sprite";

// A fading dialog whose body "rate_app_dialog" (tag "rate_app_dialog") fills the screen: a black
// veil at 0.9 and the centred "content", 0.8 of the screen each way, with its picture, the close
// button "close_btn" in its top-right corner, the message, the long description and the rate
// button "buy_btn" astride its bottom edge.
//
// The close button has the focus: a tap sends "close_dialog" to the owner and
// "lobby.rate_app_cancel" (default target), silently; Esc and Back only "close_dialog". The rate
// button sends "lobby.rate_app_confirm" (default target), then "close_dialog" to the owner.
Node rate_app();

}  // namespace ui::lobby::main

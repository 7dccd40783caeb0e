// The rename dialog, in two steps that the view model "change_player_name_view" (bound as
// `view`) names by its `state`: the warning "rename_warning" (the last free rename, or what a
// rename costs) and the entry "rename" with the name field. The dialog decides nothing: its
// confirm button sends "change_player_name" to the owner in every step, and the name reaches
// `view.playerName` as it is typed.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::account {

inline constexpr std::string_view CHANGE_PLAYER_NAME_KEY =
    "client_ext.ui.lobby.account.change_player_name";
inline constexpr std::string_view CHANGE_PLAYER_NAME_VIEW = "change_player_name_view";
inline constexpr std::string_view CHANGE_PLAYER_NAME_EVENT = "change_player_name";

// The framed dialog "account_enter_new_player_name" (tag) titled "account_rename_title", 20
// points between and around its rows; its content column, which keeps taps inside the dialog:
// a spring, the free warning "free_warning" (while the warning step is free), the paid warning
// "paid_warning" (the warning, the price of `renamePrice` while there is one, the note), the
// entry "entry" (the prompt over the grey name box holding the field "name_edit", which keeps
// at most `maxLength` code points, asks for the focus in the entry step and hides the on-screen
// keyboard on its confirm key; the column keeps clear of the keyboard), a spring, and the row
// of "cancel" ("close_dialog" to the owner) and "confirm" (labelled for the step, or showing the
// price in the entry step of a paid rename).
Node change_player_name();

}  // namespace ui::lobby::account

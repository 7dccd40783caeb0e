// The battle connection dialog "client_ext.ui.battle.dialogs.reject", loaded by the client for a
// rejection by the server; answered only by a tap outside, Esc or Back.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle_dialogs {

inline constexpr std::string_view REJECT_DIALOG_KEY = "client_ext.ui.battle.dialogs.reject";

Node reject();

}  // namespace ui::battle_dialogs

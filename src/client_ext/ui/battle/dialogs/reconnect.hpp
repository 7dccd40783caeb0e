// The battle connection dialog "client_ext.ui.battle.dialogs.reconnect", loaded by the client for a
// lost connection that can be re-established; answered "no" or "yes".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle_dialogs {

inline constexpr std::string_view RECONNECT_DIALOG_KEY = "client_ext.ui.battle.dialogs.reconnect";

Node reconnect();

}  // namespace ui::battle_dialogs

// The battle connection dialog "client_ext.ui.battle.dialogs.invalid_version", loaded by the client
// for a client version that does not match; answered "no" or "yes".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle_dialogs {

inline constexpr std::string_view INVALID_VERSION_DIALOG_KEY =
    "client_ext.ui.battle.dialogs.invalid_version";

Node invalid_version();

}  // namespace ui::battle_dialogs

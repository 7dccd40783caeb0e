// The battle connection dialog "client_ext.ui.battle.dialogs.loading", loaded by the client for a
// battle still loading; answered only by a tap outside, Esc or Back.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle_dialogs {

inline constexpr std::string_view LOADING_DIALOG_KEY = "client_ext.ui.battle.dialogs.loading";

Node loading();

}  // namespace ui::battle_dialogs

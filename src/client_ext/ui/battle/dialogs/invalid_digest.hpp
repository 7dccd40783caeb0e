// The battle connection dialog "client_ext.ui.battle.dialogs.invalid_digest", loaded by the client
// for a content digest that does not match; answered only by a tap outside, Esc or Back.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle_dialogs {

inline constexpr std::string_view INVALID_DIGEST_DIALOG_KEY =
    "client_ext.ui.battle.dialogs.invalid_digest";

Node invalid_digest();

}  // namespace ui::battle_dialogs

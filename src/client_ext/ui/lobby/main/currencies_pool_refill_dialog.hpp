// The offer to refill the currency pools now, at the price of "currencies_pool_view".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view CURRENCIES_POOL_REFILL_DIALOG_KEY =
    "client_ext.ui.lobby.main.currencies_pool_refill_dialog";
inline constexpr std::string_view POOL_REFILL_ANSWER_EVENT = "refill";

// A closable dialog frame sized by its content (spacing 20, no title) that binds
// "currencies_pool_view" as `view`: the question, the pools without a button, 400 wide, and two
// buttons 300 by 60: "cancel" (tag) sends "close_dialog" to the owner; "agree_refill" (tag),
// showing the price `view.refillPrice`, sends "close_dialog" and then "refill", both to the
// owner.
Node currencies_pool_refill_dialog();

}  // namespace ui::lobby::main

// One price button of an upgrade block: a way to pay for an upgrade, or any price a screen asks
// the player to pay. It takes no props and reads its data scope: `item` (a price button entry:
// `currency`, `amount`, `amountVisible`, `freeVisible`, `event`, `eventData`), `enabled` and
// `sound_event`. A screen that shows one on its own takes the prototype as a node and gives it a
// data context, exposed to children, with those names.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::craft_kit {

inline constexpr std::string_view PRICE_BUTTON_KEY = "client_ext.ui.lobby.craft.price_button";
inline constexpr std::string_view PRICE_BUTTON_TAG = "upgrade_button";

// An accented bordered button (tag PRICE_BUTTON_TAG) filling its row's height, with layout weight
// 1, enabled by `enabled` and playing `sound_event` (nothing without one); its icon colour is
// white, white at 0.8 pressed and white at 0.3 disabled. Centred in it, over each other, "price"
// (the icon of `item.currency` and `item.amount` in H3_BOLD, shown per `item.amountVisible`) and
// "free_title" ("common_free" in H3_BOLD, shown per `item.freeVisible`). A tap sends the flow
// event `item.event` with `item.eventData` to the default target.
Node price_button();

}  // namespace ui::lobby::craft_kit

// One upgrade slot, the element `item` of a slot list: locked behind the subscription, empty, or
// holding an item that is being upgraded.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view UPGRADE_TILE_KEY = "client_ext.ui.lobby.main.upgrade_tile";
inline constexpr std::string_view SUBSCRIPTION_BONUSES_EVENT = "lobby.subscription.bonuses";
inline constexpr std::string_view FREE_UPGRADE_PANEL_SPRITE =
    "/client_ext/sprites/lobby/free-upgrade-panel-bg.sprite";

// "upgrade_tile", filling its parent over a scene blur and clipping its content, shows at most
// one face:
// - "lock_face" while `item.uid` is falsy and `item.premiumLock` truthy: a yellow veil under a
//   white top line, the invitation "subscription_unlock_slot" and the button "button" (tag
//   "unlock_slot_button") that sends "lobby.subscription.bonuses";
// - "empty_face" (tag "upgrade_unavailable") while `item.uid` is falsy and `item.premiumLock`
//   is false itself (a missing flag shows neither face): the free slot's picture, a white top
//   line and "upgrade_slot_variant_needs_rating" at the bottom;
// - "item_face" (tag "upgrade_btn") while `item.uid` is truthy: the titled tile of
//   `item.title`, with "(`item.holderTitle`)" after it when that is truthy, whose body is the
//   button "upgrade_item" sending `item.gotoEvent` with `item.gotoData` and clicking: the
//   picture `item.thumbnail`, the level mark from `item.level` to the next, and the progress
//   bar of `item.progress`.
Node upgrade_tile();

}  // namespace ui::lobby::main

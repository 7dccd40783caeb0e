// The shop's subscriptions page: a holder for the subscription list that the flow injects.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view SUBSCRIPTIONS_KEY = "client_ext.ui.lobby.shop.subscriptions";
inline constexpr std::string_view SUBSCRIPTIONS_MOUNTPOINT = "subscriptions_mountpoint";

// "subscriptions_page" (tag "subscriptions_page"), 1050 points wide and as high as its content,
// which is itself the stacking mountpoint SUBSCRIPTIONS_MOUNTPOINT.
Node subscriptions();

}  // namespace ui::lobby::shop

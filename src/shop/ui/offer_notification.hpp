// The full-screen dialog of one special offer over the lobby: its picture, its contents or its
// description, a timer, the one-time-offer and discount marks, and three ways out: buy (or
// preview, when the bundle holds skins), discover and close. Its host gives the offer's picture
// as `bg` and puts the offer in scope as `bundle`, whose `singleBundle` is the bundle record.
//
//   offer_notification({{"bg", list(texture_rect({{"sprite",
//   bind("bundle.singleBundle.view.background")}})({
//       Size({{"fill", 1}}),
//   }))}})
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

inline constexpr std::string_view PREVIEW_BUNDLE_EVENT = "preview_bundle";
inline constexpr std::string_view LOBBY_PURCHASE_BUNDLE_EVENT = "lobby_purchase_bundle";
inline constexpr std::string_view CLOSE_BUNDLE_NOTIFICATION_EVENT = "close_bundle_notification";
inline constexpr std::string_view LOBBY_NOTIFICATION_CLOSE_EVENT = "lobby_notification_close";

// A `fade_dialog` over a black veil at 0.9, holding the content area "content" (tag
// "offer_dialog", full width, 550 points high, centred, clipped): the background button
// "bg_button" (while the bundle has a price and skins: "close_dialog" to the owner, then
// "preview_bundle" with {bundleId}), `bg`, the bottom shade "bg_gradient", the text column
// (content rows "characters", the minus-50 badge, the timer, the title block, the one-time-offer
// badge, the buy button "buy_btn" and the discover button "discover_btn" in "buttons", the close
// button "close_btn", which takes the focus) and the four frame strips; and, outside the clip,
// the corner discount badge "corner_badge", shown while the bundle's `discount` is set, its text
// the translation of `view.discount`, else of `discount`.
Node offer_notification(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shop

// The animated picture of an offer: a skeletal animation that fills its host and starts, and
// shows, only once the lobby's scene has loaded.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view SPINE_OFFER_NOTIFICATION_CELL_KEY =
    "shop.ui.spine_offer_notification_cell";
inline constexpr std::string_view SPINE_ANIMATE_ANIMATION = "/shop/ui/spine_animate.act";
inline constexpr std::string_view SPINE_VISIBLE_ANIMATION = "/shop/ui/visible.act";

// A control "spine" for the skeletal animation record `item` (`size`, `atlas`, `skeleton`,
// `loop`, `animation`, `scale`, `offset`): `item.size` large, centred on its parent and scaled
// to cover it, declared hidden; the world-loaded signal of "BackgroundFxWorld" plays
// SPINE_ANIMATE_ANIMATION (which starts the animation) and SPINE_VISIBLE_ANIMATION (which shows
// the cell). The animation waits to be started and is drawn in a render batch on the colour slot
// with the texture materials of the four blends.
Node spine_offer_notification_cell();

}  // namespace ui::shop

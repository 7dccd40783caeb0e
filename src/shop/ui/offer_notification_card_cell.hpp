// The offer dialog's row of cards: the cards' picture and how many cards of which title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_NOTIFICATION_CARD_CELL_KEY =
    "shop.ui.offer_notification_card_cell";

// A row "card_cell", 10 points apart: `item.thumbnailPath` in a 35-point square, aspect-fit and
// vertically centred, then in H3 with a shadow of black at 0.5 "{} {}" of the whole part of
// `item.count` and `item.title` when the count is above 1, else the title alone.
Node offer_notification_card_cell();

}  // namespace ui::shop

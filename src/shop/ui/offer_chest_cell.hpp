// The chest row of an offer: the chest's icon and how many chests of which title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_CHEST_CELL_KEY = "shop.ui.offer_chest_cell";

// How an offer row is drawn: the gap between icon and text, the icon's box, the text's font. The
// bundle cells' rows and the offer dialog's larger twins differ only in these.
struct OfferRowLook {
  double spacing;
  double icon_width, icon_height;
  Value font;
};

// "{} {}" of the whole part of `item.count` and `item.title` when the count is above 1, else the
// title alone.
Value offer_chest_text();

// A row "chest_cell", as wide as its parts and as high as the taller: the icon of
// `item.robotChest` ("basic" or "elite") drawn aspect-fit and vertically centred, then the chest
// text with a shadow of black at 0.5.
Node offer_chest_row(const OfferRowLook& look);

// The row in the bundle cells: 5 points apart, a 30-point icon, REGULAR.
Node offer_chest_cell();

}  // namespace ui::shop

// The skin row of an offer: the skin icon and the skin's title, after its holder's for a skin
// sold on its own.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"
#include "shop/ui/offer_chest_cell.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_CUSTOMIZATION_CELL_KEY = "shop.ui.offer_customization_cell";
inline constexpr std::string_view SKIN_ICON_SPRITE = "/client_ext/sprites/shared/skin_icon.sprite";

// "{} {}" of `item.holderTitle` and `item.title` for a record of type "Customization", else the
// title alone.
Value offer_skin_text();

// A row "customization_cell": the skin icon drawn aspect-fit and centred, then the skin text with
// a shadow of black at 0.5.
Node offer_customization_row(const OfferRowLook& look);

// The row in the bundle cells: 5 points apart, a 30 x 20 icon, REGULAR.
Node offer_customization_cell();

}  // namespace ui::shop

// The offer row of a character or a weapon: its thumbnail and its title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"
#include "shop/ui/offer_chest_cell.hpp"

namespace ui::shop {

inline constexpr std::string_view OFFER_ITEM_CELL_KEY = "shop.ui.offer_item_cell";

// A row `name` ("item_cell"): `item.thumbnailPath` drawn aspect-fit and vertically centred, then
// `caption` (`item.title`) with a shadow of black at 0.5.
Node offer_item_row(const OfferRowLook& look, std::string_view name = "item_cell",
                    const Value& caption = {});

// The row in the bundle cells: 5 points apart, a 30-point thumbnail, REGULAR.
Node offer_item_cell();

}  // namespace ui::shop

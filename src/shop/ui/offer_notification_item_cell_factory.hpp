// The child factory that picks the content row of the offer dialog for an award record `item`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shop {

// "Character" and "Weapon" the item row, "Currency" the currency row, "Customization" and
// "CustomizedItem" the skin row, "Cards" the card row, "Chest" the chest row; any other kind the
// hidden prototype. Its props are not read.
Node offer_notification_item_cell_factory(const Record& props = {},
                                          const Site& site = Site::current());

}  // namespace ui::shop

// Every kind without a picture of its own: `item.thumbnailPath` (trimmed for a "Weapon" while
// `trim_weapon` is truthy) with the inner item's picture over it.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

// The inner item's picture "item_thumbnail", `item.itemView.thumbnailPath`, 60 % of the width
// and 55 % of the height of its parent, centred across, its top 18 % down.
Node item_picture();

Node generic_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

// A discount certificate `item.thumbnailPath` with the discounted item's picture and its holder's
// title on it.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node discount_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

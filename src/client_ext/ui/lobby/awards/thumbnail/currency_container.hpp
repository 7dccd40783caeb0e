// A currency award as its pack: the pack picture `item.thumbnailPath`, taking the host's tint
// whole, over the amount, which shows while `currency_amount_visible` is truthy.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node currency_container_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

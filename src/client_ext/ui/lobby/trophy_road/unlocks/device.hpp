// The content of a trophy-road unlock cell for a device `item`.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::trophy_road {

// "device_unlock", filling the cell, tagged `item.name`: the lobby's short device cell of
// `item.title`, `item.thumbnailPath` and the holder's title `item.holderTitle`.
Node unlock_device();

}  // namespace ui::lobby::trophy_road

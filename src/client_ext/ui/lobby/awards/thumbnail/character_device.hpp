// A character's device: `item.thumbnailPath` fitted, in the plain texture material.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node character_device_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

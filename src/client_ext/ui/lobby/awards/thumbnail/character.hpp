// An award character's picture, `item.thumbnailMediumPath` fitted and centred, named "thumbnail".
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node character_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

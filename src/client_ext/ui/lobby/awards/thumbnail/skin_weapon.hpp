// A weapon skin as weapon lists show it: the shared skin thumbnail of the record's skin fields,
// always trimmed, turned while the record's `holderCanRotateThumbnail` is truthy.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node skin_weapon_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

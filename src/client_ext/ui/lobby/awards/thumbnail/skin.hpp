// A skin award: the shared skin thumbnail of the record's pictures and skin texture, clipped;
// trimmed while `trim_weapon` is truthy for a "Weapon" or a weapon's skin.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node skin_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

// A skin award: the shared skin thumbnail of the record's pictures and skin texture, clipped;
// trimmed while `trim_weapon` is truthy for a "Weapon" or a weapon's skin.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::awards::thumbnail {

// The shared skin thumbnail's props for the record `item`: its picture, its holder's picture and
// mask, its skin texture with offset, scale and parameters, sized by its parent, textures cached,
// and `trim` as given.
Record skin_props(const Value& trim);

Node skin_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

// An emote or hologram award: the shared skin thumbnail of its picture and its holder's alone,
// so its single-layer form, clipped.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node emote_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

// The item picture of lobby cells, drawn by the one of the three skin-thumbnail prototypes that
// the item's pictures call for: a skin laid over the holder through its mask, a skin cut to a
// circle, or the item's picture alone.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A control holding its props as data context values, the four asset paths
// (`thumbnail_sprite`, `holder_thumbnail_sprite`, `holder_thumbnail_mask_sprite`,
// `skin_texture`) defaulting to the empty path and `skin_texture_offset`, `skin_texture_scale`,
// `skin_texture_params`, `size_policy`, `cache_textures`, `trim` handed on as given, and the
// drawing prototype chosen as they change: multilayer while `skin_texture` and the mask are
// both set, multilayer circle while only `skin_texture` is, else single-layer.
Node skin_thumbnail(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

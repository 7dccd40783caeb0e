// The picture layers that the three skin-thumbnail prototypes stack, each drawn from a value of
// the skin thumbnail's data context (`thumbnail_sprite`, `holder_thumbnail_sprite`,
// `holder_thumbnail_mask_sprite`, `skin_texture`, `skin_texture_offset`, `skin_texture_scale`,
// `skin_texture_params`, `size_policy`, `cache_textures`, `trim`). Every layer fills the
// thumbnail; every picture carries the sprite cache setting of `cache_textures`, the skin also
// `skin_texture_params` for the engine's skin material.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::skin_thumbnail_layers {

// The prototype root's size policy, as the caller passes it (the value parent: fill the parent).
Node size_policy();
// The item's own picture, fitted, trimmed while `trim` holds.
Node thumbnail();
// The holder picture that a skin is laid over.
Node holder();
// The skin texture, moved by `skin_texture_offset` (shares of the thumbnail) and scaled by
// `skin_texture_scale` about its centre, cut to the holder's mask picture.
Node masked_skin();
// The same skin cut to a circle.
Node circle_skin();

}  // namespace ui::skin_thumbnail_layers

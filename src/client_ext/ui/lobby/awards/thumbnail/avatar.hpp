// An avatar award: `item.thumbnailPath` in the default avatar frame, designed at 150 points square
// and scaled to fit the host.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

inline constexpr std::string_view AVATAR_FRAME_SPRITE =
    "/battle/sprites/thumbnails/avatars/frame_default.sprite";

Node avatar_thumbnail();

}  // namespace ui::lobby::awards::thumbnail

// The safe zone on the minimap: the current ring beneath the next one, each drawn at its world
// diameter where its transform stands and cut by the minimap's mask.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::map {

inline constexpr std::string_view RADAR_MASK_SPRITE =
    "/client_ext/sprites/battle/radar/radar-mask.sprite";

// An unnamed control holding the rings "current_ring" and "next_ring"; needs `safe_ring` (a
// `SafeRingPublicSingleComponent`) in scope and an ancestor "map" with a mask-slot image. Built
// once.
const Node& safe_ring_overlay();

}  // namespace ui::battle::map

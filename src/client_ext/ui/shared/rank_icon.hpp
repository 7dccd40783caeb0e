// The rank sign of character cells: the rank's picture on a dark disc inside a ring that fills
// with the progress towards the next rank.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view RANK_RING_SPRITE =
    "/client_ext/sprites/common/circle-thin.sprite";

// "rank_icon", `diameter` (36) points across: a disc in 0x1A1C1E80, the ring 3 points outside
// it in 0x8C8C8CFF with its white part cut at `progress` from -pi/2, and the picture
// `thumbnail_path` tinted `icon_color` (COLOR.WHITE) at 0.8 of the size, centred.
Node rank_icon(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

// One page of the bundles carousel: an offer's picture or prefab, its timer badge and title. A tap
// opens the offer's shop category, its preview, or both, and reports the tap.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::bundles_tile {

inline constexpr std::string_view BUNDLE_KEY = "client_ext.ui.lobby.main.bundles_tile.bundle";
inline constexpr uint32_t LAST_TIME_COLOR = 0xFF4034FF;

// Reads the home bundle record `item` and its index `key`. The page is the scroll anchor of its
// key, written as the carousel writes its target, and holds the anchors "prev_bundle" and
// "next_bundle" 5 points above and below its centre.
Node bundle();

}  // namespace ui::lobby::main::bundles_tile

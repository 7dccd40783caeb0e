// The home's bundles carousel: a vertical carousel of shop offers, one full-size page each, with
// a dot per page at its right edge. The model picks the page on show and how long the move to it
// takes; a swipe comes to rest on an anchor whose id the carousel writes back into the model.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main::bundles_tile {

inline constexpr std::string_view FRAME_SPRITE =
    "/client_ext/sprites/lobby/bundles-tile-frame.sprite";
inline constexpr std::string_view BULLETS_SPRITE =
    "/client_ext/sprites/lobby/bundles-tile-bullets.sprite";
// The layer control the pages draw their titles into, above the frame.
inline constexpr std::string_view TITLE_LAYER = "title_layer";

// The tile, named `widget_name` (required), on the home bundles tile record `view` (required;
// usually bound), which it puts in scope as `view` for its pages and dots; shown while
// `view.bundles` has an element. Autotest tag "bundles". The caller gives the size.
Node tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main::bundles_tile

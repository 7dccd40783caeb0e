// A player's place as a number in a frame coloured by the place: yellow for the first, white
// for the second, bronze for the third, grey for any other (or none), with an optional label
// to its right in the same colour.
//
//   place_control({{"value", bind("stats.place")}, {"label", tr("place")}})({
//       {"name", "place"},
//   })
//
// A row (spacing 10) as wide as its children and as high as the taller: the badge "badge"
// (background, frame and number "place") and, with `label`, the text "label". `value` is put
// in a data context as `value`; the state "place1".."place4" sets `icon_color`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

inline constexpr std::string_view PLACE_BACKGROUND =
    "/client_ext/sprites/battle/results/place_bg.sprite";
inline constexpr std::string_view PLACE_FRAME =
    "/client_ext/sprites/battle/results/place_frame.sprite";

Node place_control(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle

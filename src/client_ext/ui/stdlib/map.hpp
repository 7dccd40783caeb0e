// Maps: the minimap and radar components that turn world positions into points on their
// control, the map marker that a minimap or radar above it places, and the parent mask mapping.
//
//   control()({Minimap({{"north_direction", bind("map.north_direction")},
//                       {"zone_tl", bind("map.zone_tl")}, {"zone_br", bind("map.zone_br")}}),
//              ...});
//   control()({MapMarker({{"object", bind("item.source_transform")}}), ...});
//
// The runtime's facilities (runtime/map/map.hpp) say how a marker is placed, turned and sized.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Reads `north_direction` (degrees; absent: 0), `zone_tl` and `zone_br` (required: 2D vectors of
// world x and z, or live values yielding them).
Node Minimap(const Record& props, const Site& site = Site::current());
// As `Minimap`, and `rotate` (flag: turn with the centre marker's object) and `radius` (required:
// world units).
Node Radar(const Record& props, const Site& site = Site::current());

// Reads `object` (required: a world transform, a handle to one, or a live value yielding either),
// `name`, `rotate`, `radar_center`, `size_in_world_units`, `confined`, `keep_on_screen`; every
// prop but `object` is handed on only when present, so the runtime's defaults apply otherwise
// (no turning, not the centre, sized in points, confined, not kept on screen).
Node MapMarker(const Record& props, const Site& site = Site::current());

// Maps the control's mask slot onto the `parent_slot` (Sampler, default MASK) of the nearest
// ancestor named `parent` (required).
Node ParentMaskMapping(const Record& props, const Site& site = Site::current());

}  // namespace ui

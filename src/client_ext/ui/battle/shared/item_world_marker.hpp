// The placement the battle's item markers share: at the item's `source_transform`, kept on
// screen inside the safe area with no further indent, shrinking from full size at 10 to half at
// 50 away.
//
//   item_world_marker({{"color_start_distance", 15}, {"color_end_distance", 25},
//                      {"start_color", COLOR.TRANSPARENT_WHITE}, {"end_color", COLOR.WHITE}})
//
// `extra` adds WorldMarker props or replaces the shared ones. The caller's site is the binding's
// and the component's, so messages and traces point where the marker is declared.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

Node item_world_marker(const Record& extra = {}, const Site& site = Site::current());

}  // namespace ui::battle

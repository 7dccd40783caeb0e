/*
 * Stacks two full-size layers, bombs first and zones second, each repeating a prototype over one
 * component type.
 */
#include "client_ext/ui/battle/bomb/markers_overlay.hpp"

#include <string_view>

#include "client_ext/ui/battle/bomb/bomb_marker.hpp"
#include "client_ext/ui/battle/bomb/zone_marker.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::bomb {

namespace {

// `context` is both the name the group declares and the expression the repeater reads, so one
// argument keeps them in step. `key` must name a prototype that reads its entity as `item`;
// `preload` is the number of controls made ahead.
Node markers(std::string_view name, std::string_view context, std::string_view type,
             std::string_view key, int preload) {
  return control()({
      {"name", name},
      Anchor({{"fill", 0}}),
      DBComponentGroup(
          {{"name", context}, {"world_name", "BattleWorld"}, {"component_type", type}}),
      DBForEach({{"expression", expr(std::string(context))},
                 {"prototype_key", key},
                 {"recycle_controls", true},
                 {"preload_controls_count", preload}}),
  });
}

}  // namespace

Node markers_overlay() {
  return control()({
      {"name", "bomb_markers"},
      Anchor({{"fill", 0}}),
      markers("bombs", "bomb_marker", "BombMarkerComponent", BOMB_MARKER_KEY, 1),
      markers("bomb_zones", "bomb_zone_marker", "BombZoneMarkerComponent", ZONE_MARKER_KEY, 3),
  });
}

}  // namespace ui::battle::bomb

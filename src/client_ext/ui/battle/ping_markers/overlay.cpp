/*
 * Binds the battle world's ping components as a group and repeats the marker prototype over it.
 */
#include "client_ext/ui/battle/ping_markers/overlay.hpp"

#include "client_ext/ui/battle/ping_markers/marker.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::ping_markers {

// The group's name and the loop's expression must both stay `markers`; recycling lets a control
// made for one ping serve a later one.
Node overlay() {
  return control()({
      {"name", "ping_markers_overlay"},
      Anchor({{"fill", 0}}),
      DBComponentGroup({{"name", "markers"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "PingUIMarkerComponent"},
                        {"numeric_indices", true}}),
      DBForEach({{"expression", expr("markers")},
                 {"prototype_key", MARKER_KEY},
                 {"recycle_controls", true},
                 {"preload_controls_count", 6}}),
  });
}

}  // namespace ui::battle::ping_markers

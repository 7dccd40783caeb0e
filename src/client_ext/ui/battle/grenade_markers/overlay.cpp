/*
 * Collects the grenade components of the battle world into a named group and repeats the marker
 * prototype over that group.
 */
#include "client_ext/ui/battle/grenade_markers/overlay.hpp"

#include "client_ext/ui/battle/grenade_markers/marker.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::grenade_markers {

Node overlay() {
  // The group's name and the `expr` text must stay the same word, since the loop finds its items
  // by it. Controls are recycled, so whatever differs between grenades has to come from bindings
  // on `item`.
  return control()({
      {"name", "grenade_markers"},
      Anchor({{"fill", 0}}),
      DBComponentGroup({{"name", "grenade_markers"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "GrenadeMarkerComponent"}}),
      DBForEach({{"expression", expr("grenade_markers")},
                 {"prototype_key", MARKER_KEY},
                 {"recycle_controls", true},
                 {"preload_controls_count", 4}}),
  });
}

}  // namespace ui::battle::grenade_markers

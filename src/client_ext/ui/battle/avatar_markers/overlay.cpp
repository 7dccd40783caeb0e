/*
 * Gathers the avatar marker entities into the context `avatar_markers` and repeats the marker
 * prototype over them, sorted by `order`. Controls are recycled, with 12 made ahead, so a marker
 * must take its whole look from its current `item`.
 */
#include "client_ext/ui/battle/avatar_markers/overlay.hpp"

#include "client_ext/ui/battle/avatar_markers/marker.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::avatar_markers {

Node overlay() {
  return control()({
      {"name", "markers_overlay"},
      Anchor({{"fill", 0}}),
      DBComponentGroup({{"name", "avatar_markers"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "AvatarMarkersComponent"}}),
      DBForEach({{"expression", expr("avatar_markers")},
                 {"prototype_key", MARKER_KEY},
                 {"sorting_key_reflection_path", Value(list(Value("order")))},
                 {"recycle_controls", true},
                 {"preload_controls_count", 12}}),
  });
}

}  // namespace ui::battle::avatar_markers

#include "client_ext/ui/battle/shared/item_world_marker.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

Node item_world_marker(const Record& extra, const Site& site) {
  // Qualified: the site's type would bring std::bind in by argument-dependent lookup.
  Record props{{"transform", ui::bind("item.source_transform", site)},
               {"keep_on_screen", true},
               {"indent_safe_area", true},
               {"border_indent", 0},
               {"scale_start_distance", 10},
               {"scale_end_distance", 50},
               {"start_scale", 1.0},
               {"end_scale", 0.5}};
  props.merge(extra);
  return WorldMarker(props, site);
}

}  // namespace ui::battle

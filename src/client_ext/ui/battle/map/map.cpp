/*
 * Builds one control that fills its parent and holds a single child, whose prototype an expression
 * picks from `map.radar_enabled`.
 */
#include "client_ext/ui/battle/map/map.hpp"

#include <string>

#include "client_ext/ui/battle/map/minimap.hpp"
#include "client_ext/ui/battle/map/radar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

// The `map` context must stay exposed to children: both the radar and the minimap read `map.`
// fields without binding that component themselves.
Node map() {
  return control()({
      Size({{"fill", 1}}),
      AutotestTag("minimap"),
      DBComponentGroup({{"name", "map"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "MinimapSingleComponent"}}),
      DBContext({{"expose_to_children", true}}),
      DBChildFactory({{"prototype_expression",
                       expr("if map.radar_enabled then prototype(\"" + std::string(RADAR_KEY) +
                            "\") else prototype(\"" + std::string(MINIMAP_KEY) + "\")")}}),
  });
}

namespace {
const PrototypeRegistration registration{MAP_KEY, &map};
}  // namespace

}  // namespace ui::battle::map

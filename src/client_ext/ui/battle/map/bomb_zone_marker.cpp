/*
 * Builds a square map marker with the zone's name, placed through the item's source transform.
 * `item.attack` selects one of two states, and the chosen state supplies `color` within the
 * marker.
 */
#include "client_ext/ui/battle/map/bomb_zone_marker.hpp"

#include "client_ext/ui/battle/map/marker_parts.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

// There is no third, neutral state: whenever `item.attack` is false the zone shows as "defend".
Node bomb_zone_marker() {
  return control()({
      {"name", "bomb_zone_marker"},
      Visibility({{"visible", bind("item.show")}}),
      Size({{"fixed", S.MINIMAP.CAPTURE_MARKER_SIZE}}),
      MapMarker({{"object", bind("item.source_transform")}}),
      StateHolder({
          {"state", bind("if item.attack then \"attack\" else \"defend\"")},
          StateList({
              {"attack", StateEntry({{"color", S.MINIMAP.CAPTURE_MARKER_ENEMY_COLOR}})},
              {"defend", StateEntry({{"color", S.MINIMAP.CAPTURE_MARKER_ALLY_COLOR}})},
          }),
      }),
      bordered_square(),
      marker_caption(bind("item.zone_name")),
  });
}

namespace {
const PrototypeRegistration registration{BOMB_ZONE_MARKER_KEY, &bomb_zone_marker};
}  // namespace

}  // namespace ui::battle::map

/*
 * Builds a square map marker for a capture point, coloured by its owner and holding either an icon
 * or a text caption. The state holder turns the ownership into `color`. The icon and the caption
 * test the same `item.icon` in opposite ways, so one replaces the other.
 */
#include "client_ext/ui/battle/map/capture_marker.hpp"

#include "client_ext/ui/battle/map/marker_parts.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

// The test for no owner has to come first: an unowned point with `is_player_team_owned` false
// would otherwise show as "enemy" instead of "free".
Node capture_marker() {
  const double size = S.MINIMAP.CAPTURE_MARKER_SIZE;
  return control()({
      {"name", "capture_point_marker"},
      Visibility({{"visible", bind("item.visible")}}),
      Size({{"hfixed", size}, {"vfixed", size}}),
      MapMarker({{"object", bind("item.source_transform")}}),
      StateHolder({
          {"state", bind("if item.owner_team_id == TeamIdConstantsUI.NONE then \"free\" "
                         "else if item.is_player_team_owned then \"ally\" else \"enemy\"")},
          StateList({
              {"ally", StateEntry({{"color", S.MINIMAP.CAPTURE_MARKER_ALLY_COLOR}})},
              {"enemy", StateEntry({{"color", S.MINIMAP.CAPTURE_MARKER_ENEMY_COLOR}})},
              {"free", StateEntry({{"color", S.MINIMAP.CAPTURE_MARKER_FREE_COLOR}})},
          }),
      }),
      bordered_square(),
      texture_rect({{"sprite", bind("item.icon")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Anchor({{"center", 0}}),
          Size({{"fill", 0.5}}),
          Visibility({{"visible", bind("truthy(item.icon)")}}),
      }),
      marker_caption(bind("item.description"))({
          Visibility({{"visible", bind("falsy(item.icon)")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CAPTURE_MARKER_KEY, &capture_marker};
}  // namespace

}  // namespace ui::battle::map

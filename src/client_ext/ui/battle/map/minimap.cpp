/*
 * Stacks the minimap from the bottom up: backdrop, map picture, safe rings, marker layers and the
 * frame over them all. The component groups are bound on the root under fixed names, and the
 * layers and rings find their data by those same names. The context and layer lists are also
 * spliced into the radar, so a change to either shows in both views.
 */
#include "client_ext/ui/battle/map/minimap.hpp"

#include "client_ext/ui/battle/map/bomb_marker.hpp"
#include "client_ext/ui/battle/map/bomb_zone_marker.hpp"
#include "client_ext/ui/battle/map/capture_marker.hpp"
#include "client_ext/ui/battle/map/marker.hpp"
#include "client_ext/ui/battle/map/safe_ring_overlay.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

namespace {

// `group` is both the control's name and the expression iterated, so it must equal a name bound in
// map_contexts(): "bomb_zones" walks the context of that name. The merge adds these two keys to
// the caller's repeater options.
Node layer(std::string_view group, std::string_view key, Record repeater) {
  repeater.merge({{"expression", expr(std::string(group))}, {"prototype_key", key}});
  return control()({
      {"name", group},
      Size({{"fill", 1}}),
      DBForEach(repeater),
  });
}

}  // namespace

// The first four names are the ones marker_layers() iterates, and `safe_ring` is read by the ring
// overlay; renaming one here means renaming it there.
Value map_contexts() {
  return Value(list(world_context("capture_points", "CapturePointMarkerComponent"),
                    world_context("bomb_zones", "BombZoneMarkerComponent"),
                    world_context("bomb_markers", "BombMarkerComponent"),
                    world_context("avatar_markers", "AvatarMarkersComponent"),
                    world_context("battle", "BattleStateInfoSingleComponent"),
                    world_context("safe_ring", "SafeRingPublicSingleComponent")));
}

// Only the avatar layer gives a sorting path, the `order` field; the other three recycle their
// controls and preload a few instead.
Value marker_layers() {
  return Value(
      list(layer("capture_points", CAPTURE_MARKER_KEY,
                 {{"recycle_controls", true}, {"preload_controls_count", 3}}),
           layer("bomb_zones", BOMB_ZONE_MARKER_KEY,
                 {{"recycle_controls", true}, {"preload_controls_count", 3}}),
           layer("bomb_markers", BOMB_MARKER_KEY,
                 {{"recycle_controls", true}, {"preload_controls_count", 1}}),
           layer("avatar_markers", MARKER_KEY, {{"sorting_key_reflection_path", list("order")}})));
}

// The name "map" and the mask-sampler image are both needed by the safe rings, which look up a
// parent of that name and map onto its mask slot. The frame's centre is switched off so that it
// does not cover the map.
Node minimap() {
  return control()({
      {"name", "map"},
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      Size({{"fill", 1}}),
      map_contexts(),
      ui::Minimap({
          {"north_direction", bind("map.north_direction")},
          {"zone_tl", bind("map.zone_tl")},
          {"zone_br", bind("map.zone_br")},
      }),
      Clip(),
      battle_color_rect({{"color", COLOR.BLACK_ALPHA_025}})({Size({{"fill", 1}})}),
      kind_root("SpriteImage")({{"sprite", RADAR_MASK_SPRITE}, {"sampler", Sampler.MASK}}),
      texture_rect({{"sprite", bind("map.sprite_path")}})({
          {"name", "picture"},
          Size({{"fill", 1}}),
      }),
      safe_ring_overlay(),
      marker_layers(),
      control()({
          {"name", "frame"},
          Size({{"fill", 1}}),
          BattleColorNinePatchRect({
              {"color", S.MINIMAP.BORDER_COLOR},
              {"center_enabled", false},
              {"cap", S.MINIMAP.BORDER},
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{MINIMAP_KEY, &minimap};
}  // namespace

}  // namespace ui::battle::map

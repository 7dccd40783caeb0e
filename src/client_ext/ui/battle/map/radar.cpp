/*
 * Builds the rotating variant of the battle map on the same contexts and marker layers as the
 * minimap. The Radar node takes the map's zone and north direction, as the minimap does, and adds
 * the rotation flag and the radius. The picture and the markers sit in two sibling controls,
 * markers second, so that they are drawn over the picture.
 */
#include "client_ext/ui/battle/map/radar.hpp"

#include "client_ext/ui/battle/map/marker.hpp"
#include "client_ext/ui/battle/map/minimap.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

// Here the root is named "radar" and "map" is the inner picture control, without a mask-slot
// image. The safe ring overlay relies on such an image in its "map" ancestor, so it cannot simply
// be spliced in here.
Node radar() {
  return control()({
      {"name", "radar"},
      Size({{"fill", 1}}),
      map_contexts(),
      Radar({
          {"north_direction", bind("map.north_direction")},
          {"zone_tl", bind("map.zone_tl")},
          {"zone_br", bind("map.zone_br")},
          {"rotate", bind("map.radar_rotate")},
          {"radius", bind("map.radar_radius")},
      }),
      kind_root("RenderLayer")({{"single_packet", true}}),
      Clip(),
      battle_color_rect({{"color", COLOR.BLACK_ALPHA_025}})({Size({{"fill", 1}})}),
      control()({
          {"name", "map"},
          Size({{"fill", 1}}),
          kind_root("RenderBatch")(),
          kind_root("RectShape")({{"draw_mode", DrawMode.FILL}}),
          kind_root("Material")({{"path", MATERIALS.TEXTURE}}),
          kind_root("SpriteImage")({
              {"sprite", bind("map.sprite_path")},
              {"sampler", Sampler.COLOR},
              {"texcoord_set", 0},
              {"atlas", BATTLE_ATLAS},
              {"downsampling_mode", DownsamplingMode.FIXED},
              {"downsampling_multiplier", Vec2{256, 256}},
          }),
      }),
      control()({
          {"name", "map_markers"},
          Size({{"fill", 1}}),
          marker_layers(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{RADAR_KEY, &radar};
}  // namespace

}  // namespace ui::battle::map

/*
 * Draws both rings with one builder that differs only in name, tint, radius and transform. Each
 * ring samples the same sprite twice: through coordinate set 0 for its own shape, and through set
 * 1, mapped onto the parent "map", for the cut at the minimap's mask.
 */
#include "client_ext/ui/battle/map/safe_ring_overlay.hpp"

#include <string>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::map {

namespace {

// `radius` is expression text, pasted into two bindings: a value of 30 gives a size of 60 world
// units, and 0 hides the ring. Pass a single term, since "a + b" would become "a + b * 2".
Node ring(std::string_view name, Color tint, const std::string& radius, const Value& object) {
  return control()({
      {"name", name},
      Colorize({{"color", tint}}),
      Size({{"fixed", bind(radius + " * 2")}}),
      Visibility({{"visible", bind(radius + " > 0")}}),
      kind_root("RectShape")({{"draw_mode", DrawMode.STRETCH_BOTH}, {"texcoord_sets", 2}}),
      kind_root("RenderBatch")(),
      kind_root("Material")({{"path", MATERIALS.TEXTURE_A8_MASK}}),
      kind_root("SpriteImage")(
          {{"sprite", RADAR_MASK_SPRITE}, {"sampler", Sampler.COLOR}, {"texcoord_set", 0}}),
      kind_root("SpriteImage")(
          {{"sprite", RADAR_MASK_SPRITE}, {"sampler", Sampler.MASK}, {"texcoord_set", 1}}),
      ParentMaskMapping({{"parent", "map"}, {"parent_slot", Sampler.MASK}}),
      MapMarker({
          {"object", object},
          {"size_in_world_units", true},
          {"confined", false},
          {"keep_on_screen", true},
      }),
      kind_root("CustomTexCoords")({{"texcoord_set", 1}}),
  });
}

Node build() {
  return control()({
      ring("current_ring", S.SAFE_RING_OVERLAY.CURRENT_RING_COLOR, "safe_ring.ui_ring_radius",
           bind("safe_ring.ui_ring_transform_ptr")),
      ring("next_ring", S.SAFE_RING_OVERLAY.NEXT_RING_COLOR, "safe_ring.ring_next_wait_radius",
           bind("safe_ring.ring_next_wait_transform")),
  });
}

}  // namespace

// Built on the first call; later calls return a reference to the same node.
const Node& safe_ring_overlay() {
  static const Node overlay = build();
  return overlay;
}

}  // namespace ui::battle::map

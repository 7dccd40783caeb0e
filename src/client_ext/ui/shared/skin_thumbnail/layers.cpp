/*
 * Supplies the building blocks that the skin-thumbnail prototypes stack. Nothing is passed as an
 * argument: each layer binds to context values by name, so it works only beneath a control that
 * exposes them, as `skin_thumbnail` does.
 */
#include "client_ext/ui/shared/skin_thumbnail/layers.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::skin_thumbnail_layers {

namespace {

// The engine's texture cache keeps a picture while `cache_textures` holds (the lobby), and lets
// it go at once otherwise (the killcam).
Node texture_cache() {
  return SpriteCache({{"enabled", bind("cache_textures")}});
}

// Returned as one list so that the masked and the circular skin are placed identically. Percent
// units keep the offset proportional at any thumbnail size, and the 0.5 pivot makes scaling work
// from the centre.
Value skin_placement() {
  return list(
      Position({{"position", bind("skin_texture_offset")}, {"units", PositionUnits.PERCENT}}),
      Pivot({{"value", 0.5}}), Scale({{"scale", bind("skin_texture_scale")}}),
      // Where the skin lies on the holder picture, handed to the engine's skin material as given.
      kind_root("SkinTextureParams")({{"params", bind("skin_texture_params")}}));
}

}  // namespace

Node size_policy() {
  return kind_root("SizePolicy")({{"policy", bind("size_policy")}});
}

Node thumbnail() {
  return texture_rect(
      {{"sprite", bind("thumbnail_sprite")}, {"draw_mode", DrawMode.FIT}, {"trim", bind("trim")}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
      texture_cache(),
  });
}

Node holder() {
  return texture_rect({{"sprite", bind("holder_thumbnail_sprite")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "holder"},
      Size({{"fill", 1}}),
      texture_cache(),
  });
}

// The mask follows the skin in the child list and is drawn with the mask sampler and material. It
// uses `FIT` like the holder picture, so the two line up when their pictures have the same
// proportions. The skin uses `FILL` to cover the area, and `Clip` bounds what its offset or scale
// pushes outside the layer.
Node masked_skin() {
  return control()({
      {"name", "skin_layer"},
      Size({{"fill", 1}}),
      Clip(),
      texture_rect({{"sprite", bind("skin_texture")}, {"draw_mode", DrawMode.FILL}})({
          {"name", "skin"},
          Size({{"fill", 1}}),
          texture_cache(),
          skin_placement(),
      }),
      texture_rect({{"sprite", bind("holder_thumbnail_mask_sprite")},
                    {"sampler", Sampler.MASK},
                    {"material", MATERIALS.TEXTURE_MASK},
                    {"draw_mode", DrawMode.FIT}})({
          {"name", "mask"},
          Size({{"fill", 1}}),
          texture_cache(),
      }),
  });
}

// Needs no mask picture, since `texture_radial` gives the round shape.
Node circle_skin() {
  return control()({
      {"name", "skin_layer"},
      Size({{"fill", 1}}),
      Clip(),
      texture_radial({{"sprite", bind("skin_texture")}, {"draw_mode", DrawMode.FILL}})({
          {"name", "skin"},
          Size({{"fill", 1}}),
          texture_cache(),
          skin_placement(),
      }),
  });
}

}  // namespace ui::skin_thumbnail_layers

#include "client_ext/ui/shared/skin_thumbnail/layers.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::skin_thumbnail_layers {

namespace {

Value skin_placement() {
  return list(
      Position({{"position", bind("skin_texture_offset")}, {"units", PositionUnits.PERCENT}}),
      Pivot({{"value", 0.5}}), Scale({{"scale", bind("skin_texture_scale")}}));
}

}  // namespace

Node thumbnail() {
  return texture_rect(
      {{"sprite", bind("thumbnail_sprite")}, {"draw_mode", DrawMode.FIT}, {"trim", bind("trim")}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
  });
}

Node holder() {
  return texture_rect({{"sprite", bind("holder_thumbnail_sprite")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "holder"},
      Size({{"fill", 1}}),
  });
}

Node masked_skin() {
  return control()({
      {"name", "skin_layer"},
      Size({{"fill", 1}}),
      Clip(),
      texture_rect({{"sprite", bind("skin_texture")}, {"draw_mode", DrawMode.FILL}})({
          {"name", "skin"},
          Size({{"fill", 1}}),
          skin_placement(),
      }),
      texture_rect({{"sprite", bind("holder_thumbnail_mask_sprite")},
                    {"sampler", Sampler.MASK},
                    {"material", MATERIALS.TEXTURE_MASK},
                    {"draw_mode", DrawMode.FIT}})({
          {"name", "mask"},
          Size({{"fill", 1}}),
      }),
  });
}

Node circle_skin() {
  return control()({
      {"name", "skin_layer"},
      Size({{"fill", 1}}),
      Clip(),
      texture_radial({{"sprite", bind("skin_texture")}, {"draw_mode", DrawMode.FILL}})({
          {"name", "skin"},
          Size({{"fill", 1}}),
          skin_placement(),
      }),
  });
}

}  // namespace ui::skin_thumbnail_layers

/*
 * Draws an avatar award at a fixed design size and lets ScaleToFit bring picture and frame to the
 * host's size together.
 */
#include "client_ext/ui/lobby/awards/thumbnail/avatar.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node avatar_thumbnail() {
  // The centred picture leaves (150 - 132) / 2 = 9 on each side for the frame. In a host 75 square
  // the scale is one half, which makes the picture 66. The frame comes after the picture so that
  // it lies on top.
  constexpr double design = 150, picture = 132;
  return control()({
      {"name", "avatar_thumbnail"},
      Size({{"fill", 1}}),
      control()({
          {"name", "holder"},
          Size({{"fixed", design}}),
          Anchor({{"center", 0}}),
          kind_root("ScaleToFit")(
              {{"reference_size", Vec2{design, design}}, {"mode", ScaleToFitMode.FIT}}),
          texture_rect({{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
              {"name", "avatar"},
              Size({{"fixed", picture}}),
              Anchor({{"center", 0}}),
          }),
          texture_rect({{"sprite", AVATAR_FRAME_SPRITE}})({
              {"name", "frame"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{AVATAR_KEY, &avatar_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

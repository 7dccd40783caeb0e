/*
 * Lays out the picture and the frame on a fixed square design, which a ScaleToFit kind fits into
 * the holder's size. The `avatar` prop goes into the design's data context, where both sprites
 * look up their paths.
 */
#include "client_ext/ui/shared/avatar.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

// The picture keeps (150 - 132) / 2 = 9 points of margin on each side. In a 49-point holder the
// scale is 49 / 150, so the picture comes out about 43 points wide.
constexpr double kDesignSize = 150;
constexpr double kPictureSize = 132;

}  // namespace

Node avatar(const Record& props, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "avatar_holder"},
      control()({
          {"name", "avatar_design"},
          DBContext({{"avatar", props["avatar"]}}),
          Size({{"fixed", kDesignSize}}),
          Anchor({{"center", 0}}),
          kind_root("ScaleToFit")(
              {{"reference_size", Vec2{kDesignSize, kDesignSize}}, {"mode", ScaleToFitMode.FIT}}),
          texture_rect({{"sprite", bind("avatar.icon.spritePath")}, {"draw_mode", DrawMode.FIT}})({
              {"name", "avatar"},
              Size({{"fixed", kPictureSize}}),
              Anchor({{"center", 0}}),
          }),
          texture_rect({{"sprite", bind("avatar.frame.spritePath")}, {"draw_mode", DrawMode.FIT}})({
              {"name", "frame"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

}  // namespace ui

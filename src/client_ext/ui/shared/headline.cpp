/*
 * Returns a component list rather than a control, so the caller supplies the control that carries
 * the picture, its size and place.
 */
#include "client_ext/ui/shared/headline.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui {

List HeadLine(const Site& site) {
  TraceScope frame(site);
  return TextureNinePatchRect({
      {"sprite", HEADLINE_SPRITE},
      {"tile_mode", NinePatchTileMode.STRETCH},
      {"left_cap", 12.5},
      {"right_cap", 12.5},
      {"top_cap", 2},
      {"bottom_cap", 2},
      {"stretch_factor", 100000},
  });
}

}  // namespace ui

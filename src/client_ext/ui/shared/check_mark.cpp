/*
 * Draws an outline and a tick as separate children of a fixed-size control, so hiding the tick
 * leaves the layout around it unchanged.
 */
#include "client_ext/ui/shared/check_mark.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node check_mark(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The 20-point frame is centred in 25 points, leaving 2.5 on each side. `color` reaches the
  // frame alone, and with its centre disabled only the border is drawn.
  return control()({
      {"name", "check_mark"},
      Size({{"fixed", 25}}),
      DBContext({{"value", props["value"]}}),
      color_nine_patch_rect({{"color", or_default(props["color"], COLOR.GRAY)},
                             {"cap", 1},
                             {"center_enabled", false}})({
          {"name", "frame"},
          Size({{"fixed", 20}}),
          Anchor({{"center", 0}}),
      }),
      texture_rect({{"sprite", CHECKMARK_SPRITE}, {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}})({
          {"name", "tick"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("value")}}),
      }),
  });
}

}  // namespace ui

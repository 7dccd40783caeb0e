/*
 * Builds the marker placed at a bomb zone and registers the builder under its prototype key. The
 * outer control carries the distance fade, while the inner one holds the visibility, the attack or
 * defence state and the visible parts.
 */
#include "client_ext/ui/battle/bomb/zone_marker.hpp"

#include "client_ext/ui/battle/shared/item_world_marker.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::bomb {

Node zone_marker() {
  // The fade goes from TRANSPARENT_WHITE at distance 15 to WHITE at 25. The strings produced by
  // the `state` expression must match the keys of the StateList, and both entries must define
  // `color`, because the square reads it through `state_var`. The last byte of each colour is its
  // alpha: 0xE6 is 230 of 255, about 0.9.
  return control()({
      {"name", "bomb_zone_marker"},
      Size({{"fixed", 40}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      // The defaults: no scale, the pivot at the centre, no position rule.
      Scale(),
      Pivot({{"pivot", Vec2{0.5, 0.5}}}),
      Position(),
      item_world_marker({{"color_start_distance", 15},
                         {"color_end_distance", 25},
                         {"start_color", COLOR.TRANSPARENT_WHITE},
                         {"end_color", COLOR.WHITE}}),
      control()({
          {"name", "bomb_zone"},
          StateHolder({
              {"state", bind("if item.attack then \"attack\" else \"defence\"")},
              StateList({
                  {"attack", StateEntry({{"color", rgba(0xE6170DE6)}})},
                  {"defence", StateEntry({{"color", rgba(0x298FEBE6)}})},
              }),
          }),
          Size({{"fixed", 40}}),
          Visibility({{"visible", bind("item.show")}}),
          // On a control of its own, so that the square's colour does not tint the name.
          color_rect({{"color", state_var("color")}})({
              {"name", "zone_square"},
              Size({{"fixed", 40}}),
          }),
          text({{"text", bind("item.zone_name")},
                {"font", fonts.H2_BATTLE},
                {"color", COLOR.WHITE},
                {"material_path", MATERIALS.TEXTURE}})({
              {"name", "zone_name"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

namespace {
// Constructing this object ties the key to the builder, so code that holds just the key can have
// markers made.
const PrototypeRegistration registration{ZONE_MARKER_KEY, &zone_marker};
}

}  // namespace ui::battle::bomb

/*
 * Provides the turning control for weapon-list pictures and the plain weapon picture built in it.
 */
#include "client_ext/ui/lobby/awards/thumbnail/weapon.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

// `turn_flag` is a bare field name, spliced in after `item.`: "canRotateThumbnail" gives `if
// truthy(item.canRotateThumbnail) then 0.6 else 0`. The angle of 0.6 is about 34 degrees. Anchor
// and pivot both sit at the centre, so the turn does not shift the picture.
Node turned_holder(std::string_view name, std::string_view turn_flag) {
  return control()({
      {"name", name},
      Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      Pivot({{"value", 0.5}}),
      Angle({{"angle", bind("if truthy(item." + std::string(turn_flag) + ") then 0.6 else 0")}}),
  });
}

Node weapon_thumbnail() {
  return turned_holder("weapon_thumbnail", "canRotateThumbnail")({
      texture_rect(
          {{"sprite", bind("item.thumbnailPath")}, {"draw_mode", DrawMode.FIT}, {"trim", true}})({
          {"name", "thumbnail"},
          Anchor({{"fill", 3}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_KEY, &weapon_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

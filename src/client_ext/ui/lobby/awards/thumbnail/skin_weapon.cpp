/*
 * Puts the shared skin thumbnail inside the turning control that weapon pictures use, so skins and
 * weapons turn alike.
 */
#include "client_ext/ui/lobby/awards/thumbnail/skin_weapon.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/skin.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/weapon.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node skin_weapon_thumbnail() {
  // The flag is the holder's because the record here is the skin, not the weapon. The literal
  // `true` leaves the host's `trim_weapon` out of the matter, and the picture keeps a margin of 3
  // inside the holder.
  return turned_holder("skin_weapon_thumbnail", "holderCanRotateThumbnail")({
      ui::skin_thumbnail(skin_props(true))({
          {"name", "skin_thumbnail"},
          Anchor({{"fill", 3}}),
          Clip(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SKIN_WEAPON_KEY, &skin_weapon_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

/*
 * Fills the trophy-road unlock cell for a weapon by binding the fields of `item` to the lobby's
 * short weapon cell. It has no holder title, unlike the device content.
 */
#include "client_ext/ui/lobby/trophy_road/unlocks/weapon.hpp"

#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/lobby/trophy_road/unlocks/auto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::trophy_road {

Node unlock_weapon() {
  return weapon_short_cell(
      {{"title", bind("item.title")}, {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "weapon_unlock"},
      AutotestTag(bind("item.name")),
      Size({{"fill", 1}}),
  });
}

namespace {
// unlock_auto names this key twice, for "Weapon" and as the fallback, so other item types are
// drawn here too.
const PrototypeRegistration registration{UNLOCK_WEAPON_KEY, &unlock_weapon};
}  // namespace

}  // namespace ui::lobby::trophy_road

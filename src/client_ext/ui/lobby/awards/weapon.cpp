/*
 * Fills the lobby's weapon cell from the award record and adds the click and the test tag to it.
 */
#include "client_ext/ui/lobby/awards/weapon.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node weapon_award() {
  // The sprite goes straight to the cell, not through ThumbnailFactory, so the factory's host
  // flags play no part. In the click's text `item.name` is the weapon's own name, since the record
  // is the weapon.
  return lobby::weapon_cell({{"title", bind("item.title")},
                             {"received", bind("item.received")},
                             {"level", bind("item.level")},
                             {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "weapon_cell"},
      Size({{"fill", 1}}),
      navigation("weapon", "{weaponName: item.name}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_KEY, &weapon_award};
}  // namespace

}  // namespace ui::lobby::awards

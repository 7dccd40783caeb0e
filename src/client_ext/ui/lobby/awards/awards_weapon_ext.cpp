/*
 * Builds one weapon row, repeated by awards_character_ext over `item.weapons`, so `item` here is
 * the weapon and not the character that owns it.
 */
#include "client_ext/ui/lobby/awards/awards_weapon_ext.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node awards_weapon_ext() {
  // Spacing aside, three rows in the 205-point column ask for 615 together, and equal shrinking
  // brings each to about 68.
  return lobby::weapon_short_cell({{"title", bind("item.title")},
                                   {"received", bind("item.received")},
                                   {"level", bind("item.level")},
                                   {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "weapon_cell"},
      // Each row would fill the column; they give up the overflow alike.
      Size({{"fill", 1}}),
      LinearLayoutHint({{"shrink", 1}}),
      navigation("weapon", "{weaponName: item.name}"),
  });
}

namespace {
const PrototypeRegistration registration{AWARDS_WEAPON_EXT_KEY, &awards_weapon_ext};
}  // namespace

}  // namespace ui::lobby::awards

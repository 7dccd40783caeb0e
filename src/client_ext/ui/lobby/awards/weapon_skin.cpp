/*
 * Fills the lobby's skin cell from the award record and makes a click on it open the weapon that
 * holds the skin.
 */
#include "client_ext/ui/lobby/awards/weapon_skin.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/awards/character_skin.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node weapon_skin_award() {
  // This `skin_props` takes no trim, unlike the thumbnail namespace's. The record is the skin, so
  // the weapon's name comes from `holderName`: skin "a" of weapon "b" sends `weaponName` "b" and
  // `skinName` "a".
  return lobby::skin_cell(skin_props())({
      {"name", "skin_cell"},
      Size({{"fill", 1}}),
      navigation("weapon",
                 "{weaponName: item.holderName, skinName: item.name, goToSkins: true, "
                 "skinsFastBack: true}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_SKIN_KEY, &weapon_skin_award};
}  // namespace

}  // namespace ui::lobby::awards

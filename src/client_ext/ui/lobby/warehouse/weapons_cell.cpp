/*
 * Builds the full form of a cell that trades places with a light placeholder as the list scrolls.
 * The two refer to each other only by prototype key, so both registrations are needed for the
 * exchange to work in both directions.
 */
#include "client_ext/ui/lobby/warehouse/weapons_cell.hpp"

#include "client_ext/ui/lobby/warehouse/common_weapon_widget-dark.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node weapons_cell() {
  // The event data is an object built from the item's name, not a uid: an item named "a" sends
  // {weaponName: "a"}. The size constants are shared with the placeholder; if the two differed, a
  // swap would change the space the cell takes in its list.
  return button()({
      {"name", "weapons_cell"},
      AutotestTag("weapon_widget_button"),
      Size({{"max_child", 1}}),
      OffscreenPlaceholder({{"prototype_key", WEAPONS_CELL_PLACEHOLDER_KEY}}),
      EmitFlowEvent({{"name", WEAPON_EVENT}, {"data", bind("{weaponName: item.name}")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      common_weapon_widget({
          {"title", bind("item.title")},
          {"thumbnail", bind("item.thumbnailPath")},
          {"level", bind("item.level")},
          {"max_level", bind("item.maxLevel")},
          {"locked", bind("item.locked")},
          {"premium", bind("item.premium")},
          {"purchased", bind("item.temp == false")},
          {"has_new", bind("item.hasNew")},
          {"has_discount", bind("item.craft.hasDiscount")},
          {"free", bind("item.craft.hasFree")},
          {"experience_bonus", bind("item.experienceBonus")},
          {"weapon_name", bind("item.name")},
          {"character_thumbnail", bind("item.ownerThumbnailPath")},
      })({Size({{"hfixed", WEAPONS_CELL_WIDTH}, {"vfixed", WEAPONS_CELL_HEIGHT}})}),
  });
}

namespace {
const PrototypeRegistration registration{WEAPONS_CELL_KEY, &weapons_cell};
}  // namespace

}  // namespace ui::lobby::warehouse

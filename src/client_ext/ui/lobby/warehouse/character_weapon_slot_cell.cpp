/*
 * Draws one weapon slot as a button around the common weapon widget. The button sends the event
 * and the sound, since the widget takes no taps and sends nothing itself. The widget's bindings go
 * through `item`, which keeps them clear of the names the widget puts in its own context.
 */
#include "client_ext/ui/lobby/warehouse/character_weapon_slot_cell.hpp"

#include "client_ext/ui/lobby/warehouse/common_weapon_widget-dark.hpp"
#include "client_ext/ui/lobby/warehouse/weapons_cell.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node character_weapon_slot_cell() {
  // One binding serves both the event and the widget's `event_data`, so the two cannot drift
  // apart.
  const Value data = bind("{slotName: item.name, characterName: item.characterName}");
  // `level` is passed for empty slots too, so the level mark is built there as well and
  // `item.hasWeapon` decides whether it shows. The bonus is read from the slot, not from
  // `item.weapon`.
  return button()({
      {"name", "weapon_slot_cell"},
      AutotestTag(bind("item.name")),
      Size({{"max_child", 1}}),
      EmitFlowEvent({{"name", WEAPON_EVENT}, {"data", data}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      common_weapon_widget({
          {"title", bind("item.weapon.title")},
          {"thumbnail", bind("item.weapon.thumbnailPath")},
          {"show_level", bind("item.hasWeapon")},
          {"level", bind("item.weapon.level")},
          {"max_level", bind("item.weapon.maxLevel")},
          {"has_new", bind("item.weapon.hasNew")},
          {"has_discount", bind("item.weapon.craft.hasDiscount")},
          {"free", bind("item.weapon.craft.hasFree")},
          {"experience_bonus", bind("item.experienceBonus")},
          {"event_data", data},
      })({Size({{"hfixed", 290}, {"vfixed", 104}})}),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_SLOT_CELL_KEY, &character_weapon_slot_cell};
}  // namespace

}  // namespace ui::lobby::warehouse

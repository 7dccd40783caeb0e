/*
 * Builds a list cell by binding the fields of the list's `item` to the common weapon widget inside
 * a button, and registers the builder by key. The cell keeps no state: a tap only reports the
 * item's uid, and the selected look follows from comparing that uid with the bound `weapon`.
 */
#include "client_ext/ui/lobby/warehouse/weapon_cell.hpp"

#include "client_ext/ui/lobby/warehouse/common_weapon_widget-dark.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node weapon_cell() {
  // The fixed size sits on the inner widget and the button takes its largest child's, so resize
  // the cell there. The `present` guard keeps an item without a uid from counting as selected when
  // `weapon` has none either.
  return button()({
      {"name", "weapon_cell"},
      AutotestTag(bind("item.name")),
      Size({{"max_child", 1}}),
      DBContext({{"weapon", bind("weapon")}, {"slot", bind("slot")}}),
      EmitFlowEvent({{"name", SELECT_WEAPON_EVENT}, {"data", bind("item.uid")}}),
      EmitSoundEvent({{"name", SOUNDS.SELECT_WEAPON}}),
      common_weapon_widget({
          {"title", bind("item.title")},
          {"thumbnail", bind("item.thumbnailPath")},
          {"level", bind("item.level")},
          {"max_level", bind("item.maxLevel")},
          {"locked", bind("item.locked")},
          {"premium", bind("item.premium")},
          {"equipped", bind("item.equippedInCurrentSlot == true")},
          {"purchased", bind("item.temp == false")},
          {"selected", bind("present(item.uid) && item.uid == weapon.uid")},
          {"has_new", bind("item.hasNew")},
          {"has_discount", bind("item.craft.hasDiscount")},
          {"free", bind("item.craft.hasFree")},
          {"experience_bonus", bind("item.experienceBonus")},
      })({Size({{"hfixed", 235}, {"vfixed", 104}})}),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_CELL_KEY, &weapon_cell};
}  // namespace

}  // namespace ui::lobby::warehouse

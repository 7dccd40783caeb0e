/*
 * Turns a device `item` into the common weapon widget inside a button and registers the builder by
 * key. Both marks come from the selected slot in `weaponDeviceSlots`, so they follow the slot and
 * not the item; a tap only reports the uid.
 */
#include "client_ext/ui/lobby/warehouse/weapon_device_cell.hpp"

#include "client_ext/ui/lobby/warehouse/common_weapon_widget-dark.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node weapon_device_cell() {
  // With item.uid 7, equipedDeviceUid 7 and selectedDeviceUid 9, the cell is marked equipped but
  // not selected. Each comparison has its own `present` test, so an item without a uid matches
  // neither, even when the slot's field is missing too.
  return button()({
      {"name", "weapon_device_cell"},
      AutotestTag(bind(R"(format("device_{}", [item.name]))")),
      Size({{"max_child", 1}}),
      DBContext({{"weaponDeviceSlots", bind("weaponDeviceSlots")}}),
      EmitFlowEvent({{"name", SELECT_DEVICE_EVENT}, {"data", bind("item.uid")}}),
      EmitSoundEvent({{"name", SOUNDS.SELECT_DEVICE}}),
      common_weapon_widget({
          {"title", bind("item.title")},
          {"thumbnail", bind("item.thumbnailPath")},
          {"equipped",
           bind(
               "present(item.uid) && item.uid == weaponDeviceSlots.selectedSlot.equipedDeviceUid")},
          {"purchased", bind("item.temp == false")},
          {"selected", bind("present(item.uid) && item.uid == "
                            "weaponDeviceSlots.selectedSlot.selectedDeviceUid")},
          {"has_new", bind("item.hasNew")},
          {"has_discount", bind("item.craft.hasDiscount")},
          {"free", bind("item.craft.hasFree")},
          {"experience_bonus", bind("item.experienceBonus")},
          {"weapon_name", bind("item.name")},
      })({Size({{"hfixed", 235}, {"vfixed", 104}})}),
  });
}

namespace {
const PrototypeRegistration registration{WEAPON_DEVICE_CELL_KEY, &weapon_device_cell};
}  // namespace

}  // namespace ui::lobby::warehouse

// The cell of one device slot of a weapon; the row of a weapon's slots repeats it over the slot
// records, with the device slots record `weaponDeviceSlots` in scope.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view DEVICE_SLOT_CELL_KEY =
    "client_ext.ui.lobby.warehouse.device_slot_cell";
inline constexpr std::string_view SELECT_DEVICE_SLOT_EVENT = "select_device_slot";
inline constexpr std::string_view UPGRADE_DEVICES_LESSON = "upgrade_weapon_devices";
inline constexpr std::string_view DEVICE_SLOT_SELECTION_STATE = "device_slot_selection_state";

// The picture of each slot kind.
std::string_view device_slot_icon(std::string_view slot_kind);

// The repeated cell: the lesson UPGRADE_DEVICES_LESSON (enabled while
// `funnel.upgradeDevicesLessonEnabled` holds and the record names a slot for it, completed by
// SELECT_DEVICE_SLOT_EVENT, 512-point bubble of "tutor_menu_part8" above the cell), active only
// on the slot `weaponDeviceSlots.tutorialSlotName` while `tutorial.lessons.upgrade_weapon_devices`
// is true; full height, layout weight 1, tagged `item.name`, with `weaponDeviceSlots` in a data
// context of its own; around the slot button.
Node device_slot_cell_proto();

}  // namespace ui::lobby::warehouse

namespace ui {

// The slot button "device_slot_button", filling its cell. Its state holder
// DEVICE_SLOT_SELECTION_STATE: "selected_equipped" or "normal_equipped" while a device is
// equipped (`item.equipedDevice` is truthy), else "selected" or "normal", "selected_*" while
// `weaponDeviceSlots.selectedSlotName` is `item.name`. Back to front: "selection", the state's
// background over the whole cell; "slot_icon", the picture of `item.name` (none for an unknown
// kind) at its natural size, centred, in the state's icon colour; "new_mark", the glowing
// highlight over the full height with the new badge at its top right, while `item.hasNew`; the
// discount badge (free picture while `item.isFree`) 5 from the top and right, while
// `item.hasDiscount`. A tap sends SELECT_DEVICE_SLOT_EVENT with `item.name` to the default
// target and plays SWITCH_DEVICE_SLOT, also on the slot already selected. Its props change
// nothing.
Node device_slot_cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

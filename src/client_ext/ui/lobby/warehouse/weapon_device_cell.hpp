// The cell of a device in the list of devices for a weapon's selected device slot.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view WEAPON_DEVICE_CELL_KEY =
    "client_ext.ui.lobby.warehouse.weapon_device_cell";
inline constexpr std::string_view SELECT_DEVICE_EVENT = "select_device";

// A button "weapon_device_cell" as large as its 235 x 104 common weapon widget, tagged
// "device_" and `item.name`, putting the list's `weaponDeviceSlots` in a data context of its
// own. A tap sends SELECT_DEVICE_EVENT with `item.uid` to the default target and plays
// SELECT_DEVICE. The widget shows the device equipped while its `uid` is the selected slot's
// `equipedDeviceUid`, selected while it is the slot's `selectedDeviceUid` (both at once when it
// is both), and no level, lock or premium mark.
Node weapon_device_cell();

}  // namespace ui::lobby::warehouse

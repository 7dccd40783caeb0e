// The award cell of a weapon's "Device" (any holder but exactly "Character"): the device at its
// natural size under the weapon's grey strip; the random label and icon while `random` is set; a
// click sends "weapon" with `weaponName` and `deviceName`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node device_award();

}  // namespace ui::lobby::awards

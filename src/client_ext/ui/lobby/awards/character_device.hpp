// The award cell of a character's "Device": the device in the alpha material at 1.5 times its
// size under the character's picture in white; the random label and icon while `random` is set;
// a click sends "character" with `characterName` and `deviceName`.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node character_device_award();

}  // namespace ui::lobby::awards

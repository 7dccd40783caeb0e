// The damage notification "client_ext.ui.battle.damage_notifications.notification": the damage
// text at the point of a hit, after icons for a destroyed helmet or vest and a high-voltage hit,
// coloured and sized by where the hit landed. The damage marker places, tints and ends it.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::damage_notifications {

Node notification();

}  // namespace ui::battle::damage_notifications

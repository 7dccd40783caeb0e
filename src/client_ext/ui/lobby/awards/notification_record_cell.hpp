// One record of the award notification, `item` (with its index as `key`, tagged "reward_0",
// "reward_1", ...): the reason between two rules, the translated explanation, the granted awards
// and, while there are any, what could still be won under its own heading. The awards lists take
// no input. Texts from the model (`reason`, `potentialAwardsReason`) are shown as they come.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

inline constexpr std::string_view NOTIFICATION_RECORD_CELL_KEY =
    "client_ext.ui.lobby.awards.notification_record_cell";

Node notification_record_cell();

}  // namespace ui::lobby::awards

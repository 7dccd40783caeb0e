// "client_ext.ui.battle.info.flag_activated_notification": when a flag becomes active, a band
// with the event's `text` over its `hint`, in yellow. It widens in as it is made, fades near its
// end and is given back 7 seconds after its event.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::info {

inline constexpr std::string_view FLAG_ACTIVATED_KEY =
    "client_ext.ui.battle.info.flag_activated_notification";

Node flag_activated_notification();

}  // namespace ui::battle::info

// The delta's ring at the foot of the lobby side menu, where the side-menu logo stands while the
// ring is hidden.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view LOBBY_DELTA_PROGRESS_KEY =
    "client_ext.ui.dlc.lobby_delta_progress";

Node lobby_delta_progress();

}  // namespace ui::dlc

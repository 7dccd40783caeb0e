// The network status indicator: nothing while the battle world reports no network trouble, else
// a blinking yellow or red picture, placed, sized and tinted by the HUD layout under the id
// "network". Its setup mode is the HUD layout editor's: always yellow, dragged under "network".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

inline constexpr std::string_view NETWORK_STATUS_INDICATOR_KEY =
    "client_ext.ui.battle.network_status_indicator";

// A finished control; `setup_mode` (flag, read once) chooses the editor's variant. The caller has
// `hud` (HudConfigSingleComponent) in scope.
Node network_status_indicator(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle

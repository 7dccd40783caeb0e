// The wait-for-battle dialog "client_ext.ui.shared.wait_battle": a dialog frame over the
// "battle_phase_checker_view" model (as `view`) with the title, the seconds waited and, while the
// queue can still be left, a leave button. The player cannot close it; the client does.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view WAIT_BATTLE_KEY = "client_ext.ui.shared.wait_battle";

Node wait_battle();

}  // namespace ui

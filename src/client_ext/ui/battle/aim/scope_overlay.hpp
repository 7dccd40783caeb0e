// The scope overlay "client_ext.ui.battle.aim.scope_overlay": the full-screen scope picture,
// blurring the battle view behind it, shown while the player aims through a scope.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::aim {

inline constexpr std::string_view SCOPE_OVERLAY_KEY = "client_ext.ui.battle.aim.scope_overlay";

// A full-size control "scope_overlay" declaring `aim` (AimHudSingleComponent of "BattleWorld");
// its one child, "scope", shows while `aim.draw_scope_overlay`.
Node scope_overlay();

}  // namespace ui::battle::aim

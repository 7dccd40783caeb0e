// The skirmish page: two enemies and the flag between them.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view SKIRMISH_KEY = "client_ext.ui.battle.game_mode_overlay.skirmish";

Node skirmish_page();

}  // namespace ui::battle::game_mode_overlay

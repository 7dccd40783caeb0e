// The marker of a free squad slot: the add button that asks to add a member.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view EMPTY_MARKER_KEY = "client_ext.ui.lobby.main.empty_marker";
Node empty_marker();

}  // namespace ui::lobby::main

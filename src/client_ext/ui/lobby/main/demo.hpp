// The stand-in for a feature not yet available.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view DEMO_KEY = "client_ext.ui.lobby.main.demo";

// A closable dialog frame 0.6 of the screen high, without a title, whose body holds between two
// flexible gaps the untranslated line "UNDER CONSTRUCTION" ("message"), 36 points, bold, white,
// centred.
Node demo();

}  // namespace ui::lobby::main

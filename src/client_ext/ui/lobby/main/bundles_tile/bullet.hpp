// One dot of the bundles carousel: bright while its page is the model's current one.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main::bundles_tile {

inline constexpr std::string_view BULLET_KEY = "client_ext.ui.lobby.main.bundles_tile.bullet";

// Reads `key` (its page's index) and `view` (the tile's record): a disc 7 points across, in the
// state "active" (D.ACCENT_BRIGHT) while `view.currentBundle` is `key`, else "normal"
// (D.ACCENT_REGULAR).
Node bullet();

}  // namespace ui::lobby::main::bundles_tile

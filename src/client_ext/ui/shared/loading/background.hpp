// The loading background "client_ext.ui.shared.loading.background": a black, input-blocking
// full-screen picture with the game's logo in five pieces and two thin animated tracks left and
// right of the centre (autotest tag "loading_screen"). The tracks' markers swap places and
// brightness once, from "start" to "_end", when the screen is created.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared::loading {

inline constexpr std::string_view BACKGROUND_KEY = "client_ext.ui.shared.loading.background";
inline constexpr std::string_view LOADING_ANIMATION = "/client_ext/ui/shared/loading/animation.act";

Node background();

}  // namespace ui::shared::loading

// The key art "client_ext.ui.keyart": a black full-screen cover showing the key-art prefab
// (KEYART_PREFAB) that swallows all input for whatever lies beneath it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view KEYART_KEY = "client_ext.ui.keyart";
inline constexpr std::string_view KEYART_PREFAB =
    "/client_ext/sprites/shared/keyart_glitch/main.prefab";

Node keyart();

}  // namespace ui

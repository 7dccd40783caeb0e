// The squad slot marker: one per character slot of the lobby's 3D scene (the home's repeater
// over `view.characters` hands it the slot as `item` and its index as `key`), following the
// slot's `markerTransform` on screen and holding the member marker of the slot's squad member or
// the free-slot marker.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view MARKER_KEY = "client_ext.ui.lobby.main.marker";
// The world whose scene holds the lobby's characters, through whose camera the markers project.
inline constexpr std::string_view LOBBY_SCENE_WORLD = "BackgroundFxWorld";
Node marker();

}  // namespace ui::lobby::main

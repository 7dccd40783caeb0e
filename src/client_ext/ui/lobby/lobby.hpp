// The lobby root: the one screen that holds every lobby page. The flow machine injects side
// menus, headers, page contents and full-screen backdrops into its mountpoints; above them it
// keeps the layers that pages redirect pop-up menus, lesson pop-ups and hanging labels into, and
// the holders of the matchmaking panel, the invitation dialog and the pop-up messages.
//
// Drawing order, bottom first: "fullscreen_tab_mountpoint", the side menu and the right column
// (header, content, "header_popup_layer"), the matchmaking panel, "popup_layer",
// "tutorial_layer", the invitation dialog, the pop-up messages.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby {

inline constexpr std::string_view LOBBY_KEY = "client_ext.ui.lobby.lobby";

inline constexpr std::string_view FULLSCREEN_TAB_MOUNTPOINT = "fullscreen_tab_mountpoint";
inline constexpr std::string_view SIDEMENU_MOUNTPOINT = "lobby_sidemenu";
inline constexpr std::string_view HEADER_TAB_MOUNTPOINT = "header_tab_mountpoint";
inline constexpr std::string_view CONTENT_TAB_MOUNTPOINT = "content_tab_mountpoint";
inline constexpr std::string_view HEADER_POPUP_LAYER = "header_popup_layer";

Node lobby();

}  // namespace ui::lobby

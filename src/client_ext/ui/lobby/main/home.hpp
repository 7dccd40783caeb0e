// The home screen: the lobby page between matches, over the 3D scene of the player's (or the
// squad's) characters. A drag over the scene turns its camera, a tap asks for another weapon;
// Esc and Back ask to leave the game.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view HOME_KEY = "client_ext.ui.lobby.main.home";
inline constexpr std::string_view EXIT_GAME_DIALOG_EVENT = "lobby.exit_game_dialog";
inline constexpr std::string_view SWITCH_WEAPON_EVENT = "switch_weapon";
inline constexpr std::string_view BACKGROUND_FX_WORLD = "BackgroundFxWorld";

// The widget mountpoints, each appending what the flow injects.
inline constexpr std::string_view EXPERIENCE_RACE_WIDGET_MOUNTPOINT =
    "experience_race_widget_mountpoint";
inline constexpr std::string_view PIGGY_BANK_WIDGET_MOUNTPOINT = "piggy_bank_widget_mountpoint";
inline constexpr std::string_view GLOBAL_CHAT_WIDGET_MOUNTPOINT = "global_chat_widget_mountpoint";

inline constexpr double HOME_RIGHT_COLUMN_WIDTH = 290;
inline constexpr double HOME_TILE_HEIGHT = 110;
inline constexpr double HOME_FIRST_PURCHASE_HEIGHT = 74;
inline constexpr double HOME_COMBAT_PASS_HEIGHT = 115;
inline constexpr double HOME_PIGGY_BANK_HEIGHT = 80;
inline constexpr double HOME_BOTTOM_GROUP_OFFSET = 20;
// Keeps the label of the header's shop button clear of the right column.
inline constexpr double HOME_SHOP_LABEL_GAP = 26;

// A control "home" filling its parent, with the contexts `view` ("lobby_home_view"), `squad`
// ("squad_view"), `matchmaking` ("matchmaking_view"), `new_chat_message_view` and `dlc`
// (`DlcSingleComponent` of "Flow") in scope of everything beneath it, injected widgets included.
Node home();

}  // namespace ui::lobby::main

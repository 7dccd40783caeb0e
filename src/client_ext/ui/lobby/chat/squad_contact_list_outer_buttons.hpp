// The squad buttons below the chat's contact list: the game modes the squad will play, the ready
// toggle and, while the squad is searching for a battle, the search and the way out of it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::chat {

inline constexpr std::string_view SQUAD_OUTER_BUTTONS_KEY =
    "client_ext.ui.lobby.chat.squad_contact_list_outer_buttons";

// A full-width column "squad_contact_list_outer_buttons", 5 apart and as high as its content,
// over "squad_view" (as `squad`) and "matchmaking_view" (as `matchmaking`). Outside matchmaking:
// the box "game_modes_box" with the active game modes button ("chat.show_game_mode_selection" to
// the owner, CLICK), then "chat_squad_not_ready_button" (plain; while the player is ready;
// "squad.toggle_ready" with false, CLICK) or "chat_squad_ready_button" (bordered; while not;
// "squad.toggle_ready" with true, PLAY). During matchmaking: the matchmaking widget without a
// leave button of its own, then "button_leave_queue" (enabled while the search may be left;
// "lobby.battle.leave_queue", PLAY). The buttons are full width and 60 high.
Node squad_contact_list_outer_buttons();

}  // namespace ui::lobby::chat

// One friend's row on the friends page: who the friend is and what the friend does, the rating,
// a row menu (profile, remove) and the squad button.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view FRIENDS_CELL_KEY = "client_ext.ui.lobby.social.friends_cell";
inline constexpr std::string_view FRIEND_ACCOUNT_EVENT = "friends.account";
inline constexpr std::string_view FRIEND_REMOVE_EVENT = "friends.remove_request";

// A row "friends_cell", full width and 50 high, over the player record `item` (the page puts
// `squad` in scope), holding `popup_visible` (false at first). Its panels, the dark box's content
// spacing apart:
//   "player_panel"  the online dot, the nickname over the clan tag "clan_tag" (ACCENT_BRIGHT,
//                   while there is one) and, while online, "activity": tr "in_battle" while in a
//                   battle, else tr "in_lobby"
//   "rating_panel"  130 wide, the rating
//   "menu_panel"    50 wide, "normal" or "selected" (while the menu is open) with the "..."
//                   button "menu_button": a press toggles the menu, a click plays CLICK; the menu
//                   opens to its right, 200 wide, with "friend_profile" ("friends.account") and
//                   "friend_remove" ("friends.remove_request"), each sending `item.id` and closing
//                   the menu, as a press outside it does
//   "squad_panel"   297 wide, the squad button for `item`
Node friends_cell();

// The panels that the friend row shares with the search result row, over `item`.
// "player_panel": the content background under a row 10 points in from its ends, 10 apart, of
// the online dot, the column "name_column" of the nickname over "clan_tag", and, with `activity`
// true, "activity"; it takes the width left over.
Node player_panel(bool with_activity);
// "rating_panel": 130 wide, the rating on the content background, 10 points in.
Node rating_panel();
// "squad_panel": 297 wide (300 less the box's border padding), the squad button filling it.
Node squad_panel();

}  // namespace ui::lobby::social

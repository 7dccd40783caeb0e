// The game mode card: a fixed-width column of the mode's thumbnail, its title on a yellow bar and
// its description, wherever a player meets a game mode (the overlay and its header, the battle
// info panel, the lobby's description).
//
//   game_mode({{"thumbnail", bind("battle.game_mode_thumbnail_path")},
//              {"title", bind("tr(battle.game_mode_title)")},
//              {"description", bind("tr(battle.game_mode_description)")}})({
//       Anchor({{"hcenter", 0}}),
//   })
//
// A part is present when its prop is given at all (a live binding or false counts), decided when
// the card is built; an empty value keeps the part and shows nothing in it. `shadow` (plain
// value): truthy gives the description a COLOR.BLACK_ALPHA_05 shadow.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr double GAME_MODE_CARD_WIDTH = 420;

Node game_mode(const Record& props, const Site& site = Site::current());

}  // namespace ui::battle::game_mode_overlay

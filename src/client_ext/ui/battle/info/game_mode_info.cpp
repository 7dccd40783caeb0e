/*
 * Hands the game mode card a single binding, which translates the description key inside the bound
 * expression.
 */
#include "client_ext/ui/battle/info/game_mode_info.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::info {

Node game_mode_info() {
  return game_mode_overlay::game_mode({{"description", bind("tr(battle.game_mode_description)")}});
}

}  // namespace ui::battle::info

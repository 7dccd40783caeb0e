/*
 * Registers the rounds variant of the kill confirmed page under its own key; it reuses the shared
 * layout and passes only the translated text on round scoring.
 */
#include "client_ext/ui/battle/game_mode_overlay/rounds_kill_confirmed.hpp"

#include "client_ext/ui/battle/game_mode_overlay/kill_confirmed_base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node rounds_kill_confirmed_page() {
  return kill_confirmed({{"description", tr("game_mode_kill_confirmed_rounds_score_description")}});
}

namespace {
const PrototypeRegistration registration{ROUNDS_KILL_CONFIRMED_KEY, &rounds_kill_confirmed_page};
}

}  // namespace ui::battle::game_mode_overlay

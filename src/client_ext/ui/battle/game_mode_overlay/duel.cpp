/*
 * Registers the duel page under DUEL_KEY; the page is the shared face-off row with the duel
 * picture in its middle.
 */
#include "client_ext/ui/battle/game_mode_overlay/duel.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node duel_page() {
  return face_off("duel.sprite");
}

namespace {
const PrototypeRegistration registration{DUEL_KEY, &duel_page};
}

}  // namespace ui::battle::game_mode_overlay

/*
 * Registers the handgun rounds page under its key; it differs from a plain centred picture only in
 * the sprite file that it names.
 */
#include "client_ext/ui/battle/game_mode_overlay/gunfight_handgun_rounds.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node gunfight_handgun_rounds_page() {
  return centred_picture("gunfight_handgun_rounds.sprite");
}

namespace {
const PrototypeRegistration registration{GUNFIGHT_HANDGUN_ROUNDS_KEY,
                                         &gunfight_handgun_rounds_page};
}

}  // namespace ui::battle::game_mode_overlay

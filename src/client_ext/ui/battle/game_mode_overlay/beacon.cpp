/*
 * Registers under BEACON_KEY a page made wholly by face_off, which is given just the file name of
 * the sprite.
 */
#include "client_ext/ui/battle/game_mode_overlay/beacon.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node beacon_page() {
  return face_off("beacon.sprite");
}

namespace {
const PrototypeRegistration registration{BEACON_KEY, &beacon_page};
}

}  // namespace ui::battle::game_mode_overlay

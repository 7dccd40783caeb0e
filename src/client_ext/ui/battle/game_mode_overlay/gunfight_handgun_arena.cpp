/*
 * Registers the handgun arena page under its key; the page is a single centred picture and has no
 * text or bindings of its own.
 */
#include "client_ext/ui/battle/game_mode_overlay/gunfight_handgun_arena.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node gunfight_handgun_arena_page() {
  return centred_picture("gunfight_handgun_arena.sprite");
}

namespace {
const PrototypeRegistration registration{GUNFIGHT_HANDGUN_ARENA_KEY, &gunfight_handgun_arena_page};
}

}  // namespace ui::battle::game_mode_overlay

/*
 * Registers the sniper arena page under its key; its one picture is centred and comes from the
 * pages' own sprite folder.
 */
#include "client_ext/ui/battle/game_mode_overlay/sniper_arena.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

Node sniper_arena_page() {
  return centred_picture("sniper_arena.sprite");
}

namespace {
const PrototypeRegistration registration{SNIPER_ARENA_KEY, &sniper_arena_page};
}

}  // namespace ui::battle::game_mode_overlay

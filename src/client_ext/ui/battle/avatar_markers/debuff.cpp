/*
 * Builds a single fixed-size icon whose sprite frame is the bound `item` itself, so each debuff
 * value must be a frame index of the sprite, and registers it under its key.
 */
#include "client_ext/ui/battle/avatar_markers/debuff.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::avatar_markers {

Node debuff() {
  return texture_rect({{"sprite", "/client_ext/sprites/battle/debuffs.sprite"},
                       {"frame", bind("item")},
                       {"color", S.AVATAR_MARKER.DEBUFF_ICON_COLOR}})({
      {"name", "debuff"},
      Size({{"fixed", S.AVATAR_MARKER.DEBUFF_ICON_SIZE}}),
  });
}

namespace {
const PrototypeRegistration registration{DEBUFF_KEY, &debuff};
}

}  // namespace ui::battle::avatar_markers

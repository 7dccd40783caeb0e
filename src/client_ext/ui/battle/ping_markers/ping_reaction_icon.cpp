/*
 * Supplies the table of reaction pictures and leaves the building of the image to `icon_by_state`,
 * shared with the ping kinds.
 */
#include "client_ext/ui/battle/ping_markers/ping_reaction_icon.hpp"

#include "client_ext/ui/battle/ping_markers/ping_marker_icon.hpp"

namespace ui::battle::ping_markers {

// "negative" draws the same file that "cancel" draws in the ping kinds, so changing that sprite
// changes both. The two states with an empty path are still listed, so they remain valid states.
Node ping_reaction_icon(const Record& props, const Site& site) {
  return icon_by_state(props,
                       {
                           {"affirmative", "/client_ext/sprites/battle/ping_affirmative.sprite"},
                           {"negative", "/client_ext/sprites/battle/ping_negative.sprite"},
                           {"attack", "/client_ext/sprites/battle/ping_attack.sprite"},
                           {"cover_me", "/client_ext/sprites/battle/ping_cover_me.sprite"},
                           {"hold_back", "/client_ext/sprites/battle/ping_hold_back.sprite"},
                           {"ability_status", ""},
                           {"hidden", ""},
                       },
                       site);
}

}  // namespace ui::battle::ping_markers

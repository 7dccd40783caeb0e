/*
 * Places two player figures on either side of the centre, at the bottom of a page that fills its
 * holder, and registers the page under DEATHMATCH_KEY. Both figures come from player_figure; they
 * differ in marker colour, picture, tooltip and the sign of their offsets.
 */
#include "client_ext/ui/battle/game_mode_overlay/deathmatch.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

// The figures stand at -50 and 50 and are given 7 and -7, but the tooltip offsets, -7 and 6, are
// not exact mirrors, so neither can be derived from the other.
Node deathmatch_page() {
  return control()({
      {"name", "deathmatch"},
      Size({{"fill", 1}}),
      player_figure(
          S.AVATAR_MARKER.ICON_ALLY_COLOR, 7, prime_picture(true),
          game_mode_tooltips.tooltip_left({{"text", tr("game_mode_deathmatch_ally_description")}})({
              Anchor({{"hcenter", -7}}),
          }))({
          {"name", "ally"},
          Anchor({{"hcenter", -50}, {"bottom", 0}}),
      }),
      player_figure(S.AVATAR_MARKER.ICON_ENEMY_COLOR, -7, prime_picture(false),
                    game_mode_tooltips.tooltip_right(
                        {{"text", tr("game_mode_deathmatch_enemy_description")}})({
                        Anchor({{"hcenter", 6}}),
                    }))({
          {"name", "enemy"},
          Anchor({{"hcenter", 50}, {"bottom", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DEATHMATCH_KEY, &deathmatch_page};
}

}  // namespace ui::battle::game_mode_overlay

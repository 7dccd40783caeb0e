#include "client_ext/ui/battle/game_mode_overlay/skirmish.hpp"

#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

// The two figures are turned as they are on purpose: the left one has a pivot but no mirror (its
// pivot, counted in layout, stands where the layout puts the figure, so the figure stands left of
// it), the right one a mirror where it stands.
Node skirmish_page() {
  const Node left_figure = picture("prime.sprite", "prime")({
      Anchor({{"hcenter", 0}}),
      Pivot({{"pivot", Vec2{1, 0}}, {"respect_in_layout", true}}),
  });
  const Node right_figure = picture("prime.sprite", "prime")({
      Anchor({{"hcenter", 0}}),
      Scale({{"scale", Vec2{-1, 1}}}),
  });
  return control()({
      {"name", "skirmish"},
      Size({{"fill", 1}}),
      player_figure(S.AVATAR_MARKER.ICON_ENEMY_COLOR, -70, left_figure)({
          {"name", "left_enemy"},
          Anchor({{"hcenter", -50}, {"bottom", 0}}),
      }),
      picture("flag.sprite", "flag")({Anchor({{"hcenter", 0}, {"bottom", 5}})}),
      player_figure(S.AVATAR_MARKER.ICON_ENEMY_COLOR, -55, right_figure)({
          {"name", "right_enemy"},
          Anchor({{"hcenter", 175}, {"bottom", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SKIRMISH_KEY, &skirmish_page};
}

}  // namespace ui::battle::game_mode_overlay

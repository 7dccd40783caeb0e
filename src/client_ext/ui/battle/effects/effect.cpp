/*
 * Draws one effect as a stack of background, draining fill and icon, and registers it under
 * EFFECT_KEY. The layers share no state but the bound `item`, which drives the fill's height and
 * colour, the icon's frame and whether the cell shows.
 */
#include "client_ext/ui/battle/effects/effect.hpp"

#include "client_ext/ui/battle/effects/panel.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::effects {

namespace {

Node background() {
  return battle_color_rect({{"color", S.EFFECTS_PANEL.EFFECT_BACKGROUND_COLOR}})({
      {"name", "background"},
      Size({{"fill", 1}}),
  });
}

Node foreground() {
  return control()({
      {"name", "foreground"},
      Anchor({{"bottom", 0}}),
      Size({{"hfill", 1}, {"vfill", bind("1 - item.progress")}}),
      StateHolder({
          {"state", bind(R"(if item.is_positive then "positive" else "negative")")},
          StateList({
              {"positive", StateEntry({{"fill_color", S.EFFECTS_PANEL.EFFECT_POSITIVE_COLOR}})},
              {"negative", StateEntry({{"fill_color", S.EFFECTS_PANEL.EFFECT_NEGATIVE_COLOR}})},
          }),
      }),
      BattleColorRect({{"color", state_var("fill_color")}}),
  });
}

Node icon() {
  // `item.icon` is used directly as the frame number within the shared sprite.
  return texture_rect({{"sprite", "/client_ext/sprites/battle/effects.sprite"},
                       {"frame", bind("item.icon")},
                       {"color", COLOR.WHITE}})({
      {"name", "icon"},
      Anchor({{"center", 0}}),
      Size({{"fixed", S.EFFECTS_PANEL.ICON_SIZE}}),
  });
}

}  // namespace

// Three layers, each a control of its own, so that none tints the others.
Node effect() {
  return control()({
      {"name", "effect"},
      Size({{"hfixed", S.EFFECTS_PANEL.SIZE}, {"vfill", 1}}),
      Visibility({{"visible", bind("item.is_visible")}}),
      background(),
      foreground(),
      icon(),
  });
}

namespace {
const PrototypeRegistration registration{EFFECT_KEY, &effect};
}

}  // namespace ui::battle::effects

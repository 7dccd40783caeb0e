/*
 * Builds the joypad's picture and registers it as a prototype, which `joypad()` loads, sizes and
 * colours. Apart from its starting visibility nothing here depends on input: the parts stand at
 * rest, and the names given to them are what the joystick finds them by, so they must not change.
 */
#include "client_ext/ui/battle/joypad_visual.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

Node joypad_visual() {
  // The root has no size of its own; `joypad()` adds one, and the base sprite stretches to it in
  // both directions. The stick keeps its sprite's size and rests with its centre on the middle of
  // the root, since its pivot and its position in the parent are both 0.5. It multiplies by the
  // inherited colour, while the disc behind the lock overwrites it and so keeps its own white at
  // 0.6 alpha. The layer "lock_icon_layer" is not created here.
  return control()({
      {"name", "joypad"},
      TextureRect({{"sprite", "/client_ext/sprites/battle/joypad.sprite"},
                   {"draw_mode", DrawMode.STRETCH_BOTH}}),
      texture_rect({
          {"sprite", "/client_ext/sprites/battle/joypad_stick.sprite"},
          {"color", COLOR.WHITE},
          {"color_inherit", ColorInherit.MULTIPLY},
          {"material", MATERIALS.TEXTURE},
      })({
          {"name", "stick"},
          Size({{"content", 1}}),
          Visibility({{"visible", true}}),
          Pivot({{"value", 0.5}}),
          Position({{"value", 0}, {"parent", 0.5}, {"anchors", PositionAnchor.CENTER}}),
      }),
      control()({
          {"name", "sprint_arrow"},
          Size({{"fill", 1}}),
          Visibility({{"visible", false}}),
          TextureRect({{"sprite", "/client_ext/sprites/battle/sprint_arrow.sprite"},
                       {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                       {"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      control()({
          {"name", "lock_icon"},
          Visibility({{"visible", true}}),
          Size({{"fixed", 40}}),
          Anchor({{"center", 0}}),
          MoveToLayer({{"layer", "lock_icon_layer"}}),
          control()({
              Size({{"fixed", 40}}),
              Anchor({{"center", 0}}),
              BattleColorRadial(
                  {{"color", Color(1, 1, 1, 0.6)}, {"color_inherit", ColorInherit.OVERWRITE}}),
          }),
          texture_rect({{"sprite", "/client_ext/sprites/battle/sprint_lock.sprite"}})({
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{JOYPAD_VISUAL_KEY, &joypad_visual};
}  // namespace

}  // namespace ui::battle

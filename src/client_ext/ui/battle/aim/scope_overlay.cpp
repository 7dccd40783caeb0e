/*
 * Stretches a sprite with a blurring material over the whole control and switches it by a flag of
 * the `aim` component.
 */
#include "client_ext/ui/battle/aim/scope_overlay.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::aim {

// The flag hides only the inner picture: the outer control stays, as it declares the `aim` context
// that the child's binding reads.
Node scope_overlay() {
  return control()({
      {"name", "scope_overlay"},
      Size({{"fill", 1}}),
      DBComponentGroup({{"name", "aim"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "AimHudSingleComponent"}}),
      texture_rect({{"sprite", "/client_ext/sprites/battle/scope_overlay.sprite"},
                    {"draw_mode", DrawMode.FILL},
                    {"material", MATERIALS.BLUR_3D_TEXTURE}})({
          {"name", "scope"},
          Size({{"fill", 1}}),
          RenderLayer(),
          Visibility({{"visible", bind("aim.draw_scope_overlay")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SCOPE_OVERLAY_KEY, &scope_overlay};
}

}  // namespace ui::battle::aim

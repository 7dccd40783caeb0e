#include "client_ext/ui/battle/fade/fade.hpp"

#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::fade {

namespace {

// The fade starts from "init", from which no transition leads: its first state shows at once.
// The fade-in is played so fast that the picture is there within a frame.
Node fade_states() {
  return StateHolder({
      {"state", bind(R"(if truthy(view.visible) then "visible" else "hidden")")},
      {"previous_state", "init"},
      StateList({
          {"init", StateEntry({{"color", COLOR.TRANSPARENT_WHITE}, {"visible", false}})},
          {"visible", StateEntry({{"color", COLOR.WHITE}, {"visible", true}})},
          {"hidden", StateEntry({{"color", COLOR.TRANSPARENT_WHITE}, {"visible", false}})},
          StateTransition({{"from", "hidden"},
                           {"to", "visible"},
                           {"animation", FADE_IN_ANIMATION},
                           {"speed", 999}}),
          StateTransition({{"from", "visible"},
                           {"to", "hidden"},
                           {"animation", FADE_OUT_ANIMATION},
                           {"speed", 0.7}}),
      }),
  });
}

}  // namespace

Node fade() {
  return control()({
      {"name", "fade"},
      Anchor({{"fill", 0}}),
      world_context("view", "BattleFadeSingleComponent", "Flow"),
      fade_states(),
      Visibility({{"visible", state_var("visible")}}),
      Colorize({{"color", state_var("color")}}),
      RuntimeTextureRect({{"texture", bind("view.texture")}, {"draw_mode", DrawMode.FIT}}),
      battle_color_rect()(),
  });
}

namespace {
const PrototypeRegistration registration{FADE_KEY, &fade};
}  // namespace

}  // namespace ui::battle::fade

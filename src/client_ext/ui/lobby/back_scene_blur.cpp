/*
 * Splits the blur into a state holder and layers that read it. They are tied by the variable names
 * `layer_visible` and `layer_color` alone, so a rename must be made in both functions, and a layer
 * needs the state on a control above it.
 */
#include "client_ext/ui/lobby/back_scene_blur.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"

namespace ui::lobby::back_scene_blur {

List State(const Record&, const Site& site) {
  TraceScope frame(site);
  // The context comes with the holder because the holder's `state` binding reads `lobby_view`.
  // With "hidden" as the previous state, a screen created while the blur is already wanted still
  // goes through the transition to "active" and its animation.
  return list(
      DBJavaScriptContext({{"name", "lobby_view"}, {"model_name", "lobby_view"}}),
      StateHolder({
          {"state", bind(R"(if truthy(lobby_view.backSceneBlur) then "active" else "hidden")")},
          {"previous_state", "hidden"},
          StateList({
              {"hidden",
               StateEntry({{"layer_visible", false}, {"layer_color", COLOR.TRANSPARENT_BLUR}})},
              {"active", StateEntry({{"layer_visible", true}, {"layer_color", COLOR.BLUR_HIGH}})},
              StateTransition(
                  {{"from", "hidden"}, {"to", "active"}, {"animation", LAYER_APPEAR_ANIMATION}}),
              StateTransition(
                  {{"from", "active"}, {"to", "hidden"}, {"animation", LAYER_DISAPPEAR_ANIMATION}}),
          }),
      }));
}

Node layer(const Record&, const Site& site) {
  TraceScope frame(site);
  return blur_rect({{"color", state_var("layer_color")}})({
      {"name", "back_scene_blur_layer"},
      Size({{"fill", 1}}),
      Visibility({{"visible", state_var("layer_visible")}}),
      IgnoreLayout(),
  });
}

}  // namespace ui::lobby::back_scene_blur

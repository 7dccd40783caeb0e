// The back-scene blur of the lobby: a state that follows the lobby view's wish for a blurred 3D
// scene, and the blur layers that read it. The state goes on the control holding the layers, so
// that every layer under it shows and animates together.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::back_scene_blur {

// Two components to merge into the owning control: "lobby_view" as `lobby_view`, and a state
// holder in "active" while `lobby_view.backSceneBlur` holds, else "hidden" (assumed before the
// first state), setting `layer_visible` and `layer_color`. Ignores its props.
List State(const Record& props = {}, const Site& site = Site::current());

// The blur "back_scene_blur_layer": fills its parent outside its layout, shown by
// `layer_visible`, tinted `layer_color` of the nearest state holder above. Ignores its props.
Node layer(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::back_scene_blur

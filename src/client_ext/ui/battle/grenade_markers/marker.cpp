/*
 * Builds each grenade's marker in layers: an outer control tied to the grenade's world transform,
 * the tinted picture inside it, and a glow over the picture. The outer control exposes its
 * `WorldMarker` as `marker`, and both its own visibility and the glow's read `marker.on_screen`
 * from there. Colour passes through states: the item's fields choose a state, the state sets
 * `icon_color`, and the sprite reads that.
 */
#include "client_ext/ui/battle/grenade_markers/marker.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::grenade_markers {

namespace {

const auto& GM = S.GRENADE_MARKER;

// Seen only as far as its animation raises `scale` above 0: once, when the marker is made (a
// recycled marker does not play it again).
Node glow() {
  // Both states share these values, so the transition starts and ends at scale 0 and only the
  // animation in between gives the glow a size. A non-zero scale here would leave it showing after
  // the pulse.
  const Record rest{{"color", COLOR.WHITE}, {"scale", 0}};
  return texture_rect(
      {{"sprite", "/client_ext/sprites/battle/nade_glow.sprite"}, {"color", state_var("color")}})({
      {"name", "grenade_marker_glow"},
      StateHolder({
          {"previous_state", "not_running"},
          {"state", "running"},
          StateList({
              {"not_running", StateEntry(rest)},
              {"running", StateEntry(rest)},
              StateTransition(
                  {{"from", "not_running"}, {"to", "running"}, {"animation", PULSE_ANIMATION}}),
          }),
      }),
      Size({{"fill", state_var("scale")}}),
      Anchor({{"center", 0}}),
      Visibility({{"visible", bind("marker.on_screen && item.show_pulsing")}}),
  });
}

// The test for `thrown == false` comes first, so the thrower's side counts only after the throw:
// thrown true with `thrown_by_teammate` false gives "enemy". The glow has a state holder of its
// own, so a change of side does not restart it.
Node icon() {
  return control()({
      {"name", "grenade_marker_icon"},
      StateHolder({
          {"state", bind("if item.thrown == false then \"not_thrown\" "
                         "else if item.thrown_by_teammate then \"ally\" else \"enemy\"")},
          StateList({
              {"not_thrown", StateEntry({{"icon_color", GM.GRENADE_MARKER_NOT_THROWN_COLOR}})},
              {"ally", StateEntry({{"icon_color", GM.GRENADE_MARKER_ALLY_COLOR}})},
              {"enemy", StateEntry({{"icon_color", GM.GRENADE_MARKER_ENEMY_COLOR}})},
          }),
      }),
      Size({{"fixed", GM.GRENADE_MARKER_SIZE}}),
      TextureRect({{"sprite", bind("item.sprite_path")},
                   {"atlas", BATTLE_ATLAS},
                   {"color", state_var("icon_color")},
                   {"color_inherit", ColorInherit.MULTIPLY}}),
      glow(),
  });
}

}  // namespace

Node marker() {
  // With `keep_on_screen` set, being off screen does not hide the marker by itself; the visibility
  // binding does. An unthrown grenade behind the player gives shown && (false || false), so it is
  // hidden, while a thrown one gives shown && (false || true) and stays.
  return control()({
      Size({{"max_child", 1}}),
      Colorize({{"color", COLOR.WHITE}}),
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      WorldMarker({{"transform", bind("item.source_transform")},
                   {"keep_on_screen", true},
                   {"scale_start_distance", 0},
                   {"scale_end_distance", 40},
                   {"start_scale", 1.0},
                   {"end_scale", 0.3}}),
      // An unthrown grenade only on screen; a thrown one also held at the edge.
      Visibility({{"visible", bind("item.should_be_shown && (marker.on_screen || item.thrown)")}}),
      icon(),
  });
}

namespace {
// Registered during static initialisation; the overlay names only MARKER_KEY and never calls
// `marker` itself.
const PrototypeRegistration registration{MARKER_KEY, &marker};
}

}  // namespace ui::battle::grenade_markers

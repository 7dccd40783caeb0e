/*
 * Assembles the touch layer: a root that takes pointer input and turns it into look actions, with
 * the joypad and the generated controls as its children. The press and release actions frame the
 * movement that CameraLookInput reports, all into "BattleWorld". The ability and autoshooting
 * contexts are bound here because the generated controls read them from their caller.
 */
#include "client_ext/ui/battle/hud_touchscreen.hpp"

#include "client_ext/ui/battle/hud_touchscreen_controls.hpp"
#include "client_ext/ui/battle/joypad.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

namespace {

// The same external action shape serves both ends of a drag; only trigger and action name differ.
Node look_action(EnumValue trigger, std::string_view action) {
  return EmitExternalAction(
      {{"trigger", trigger}, {"world_name", "BattleWorld"}, {"action", action}});
}

}  // namespace

// gen(false, false) asks for live bindings and working input.
Node hud_touchscreen() {
  return funnel_root()({
      {"name", "hud_touchscreen"},
      world_context("ability", "AbilityInfoSingleComponent"),
      world_context("autoshooting", "AutoshootingSingleComponent"),
      // The buttons hand their touches on, so a finger on a button turns the camera too.
      Button(),
      kind_root("PointerInput")({{"accept_transparent", true}}),
      kind_root("CameraLookInput")({{"world_name", "BattleWorld"}, {"look_action", "input_look"}}),
      look_action(Trigger.PRESS, "look_press"),
      look_action(Trigger.RELEASE, "look_release"),
      joypad()({
          Size({{"hfill", 0.5}, {"vfill", 1}}),
          Visibility({{"visible", bind("battle.player_is_alive && battle_tutorial.controls.joy")}}),
      }),
      hud_touchscreen_controls::gen(false, false),
      control()({{"name", "lock_icon_layer"}, Size({{"fill", 1}})}),
  });
}

namespace {
const PrototypeRegistration registration{HUD_TOUCHSCREEN_KEY, &hud_touchscreen};
}  // namespace

}  // namespace ui::battle

// The touch controls of the phone battle HUD: the minimap, fourteen round buttons, the service
// button, the health and armour panel, the weapons hint and the weapon panel, each placed, sized
// and tinted by the HUD layout. The touch layer shows them working; the HUD layout editor builds
// its preview from the same generator with sample data and without input.
//
//   control()({
//       {"name", "preview"},
//       Size({{"fill", 1}}),
//       hud_touchscreen_controls::gen(true, true),
//   })
#pragma once

#include "runtime/values/record.hpp"

namespace ui::battle::hud_touchscreen_controls {

// The minimap container "minimap" and the controls container "controls", for a full-screen
// parent. `fake_data` puts sample values in place of the battle's live data where the editor has
// none (hint states "disabled", the cancel and fly buttons hidden, the rest shown, a full ready
// ability, the sample map); `no_input` makes every element a movable HUD element under its id
// in place of its input.
//
// Reads `hud`, `battle`, `battle_tutorial` and `tutorial` from the HUD root, `funnel`, `ability`
// and `autoshooting` from the caller; binds `map` on the minimap container and `weapon` on the
// hologram button. Sends to "BattleWorld" the actions the HUD configuration names for the fire
// and aim buttons (the fire actions with the digital `hud.fire_action_data`) and the other
// buttons' own, and the flow event "ability_button_released" when the ability button lets go.
List gen(bool fake_data, bool no_input);

}  // namespace ui::battle::hud_touchscreen_controls

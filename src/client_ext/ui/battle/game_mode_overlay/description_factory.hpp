// The description factory: the current game mode's description page under the control that
// carries it, chosen by the prototype reference in `battle.game_mode_description_view_module`
// (in battle the battle state, in the lobby the description view model bound as `battle`).
//
//   texture_rect({{"sprite", "/client_ext/sprites/battle/game_mode_overlay/background.sprite"}})({
//       description_factory({}),
//   })
//
// The holder then has one child, the page the reference names, or none for an empty reference
// or one that names no prototype. Takes no props.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::game_mode_overlay {

Node description_factory(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::game_mode_overlay

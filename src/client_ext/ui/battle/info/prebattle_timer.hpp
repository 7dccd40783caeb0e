// The countdown before the battle starts: a yellow label over the time left, shown only while a
// real battle waits to begin and neither the class selection nor the game mode overlay covers
// the screen.
//
//   prebattle_timer({})
//
// A column "prebattle_timer" reading `battle.client_state` (through `battle.is_tutorial` and
// `battle.before_battle`), `battle.intro_time_str`, `classes.selection_active` and
// `tutorial.battle_game_mode_overlay`. The props record is read for nothing.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::info {

Node prebattle_timer(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::info

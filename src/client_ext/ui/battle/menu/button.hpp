// The buttons of the battle menu.
//
//   menu_button({{"text", "Switch team"}, {"action_name", "switch_team"},
//                {"flow_event_name", "close_dialog"}})({
//       Visibility({{"visible", bind("hud.show_dev_buttons")}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::menu {

// A standard bordered button of `text` playing `sound_event_name` (the standard button's sound
// when not given), centred, 0.8 of its parent's width and 50 points high. A click sends, when
// given, the action `action_name` into "BattleWorld", processed once, with
// `action_digital_value` and `action_analog_value`, then the flow event `flow_event_name`
// without data to the default target. The second call adds to the button.
Node menu_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::menu

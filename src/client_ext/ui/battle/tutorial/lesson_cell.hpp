// One lesson of the tutorial battle's progress row, "client_ext.ui.battle.tutorial.lesson_cell":
// instantiated by the row's repeater over the tutorial's lesson states (`item`, a number: 0 in
// progress, 1 done, anything else not started), a 20-point step icon showing which.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::battle::tutorial {

inline constexpr std::string_view LESSON_CELL_KEY = "client_ext.ui.battle.tutorial.lesson_cell";

// The state holder that both cells of the progress row share: "in_progress" for a lesson state
// of 0, "done" for 1, "normal" for any other, each setting the state variable `variable` to its
// value.
Node lesson_states(std::string_view variable, const Value& normal, const Value& in_progress,
                   const Value& done);

// The root "lesson_cell": 20 x 20 points, the state's icon "icon" centred at its natural size.
Node lesson_cell();

}  // namespace ui::battle::tutorial

// The small battle-pass info block: `info_button` with the step in large print.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::battle_pass {

// As `info_button`, with `step_small` in place of `step`.
Node info_button_small(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::battle_pass

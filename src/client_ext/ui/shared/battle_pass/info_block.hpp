// What the two info blocks share.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::shared::battle_pass {

using StepBuilder = Node (*)(const Record&, const Site&);

Node info_block(const Record& props, StepBuilder step_builder, const Site& site);

}  // namespace ui::shared::battle_pass

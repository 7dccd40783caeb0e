// A battle widget's view of one single component of the battle world.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

// The context `name`: the component of type `type` of "BattleWorld".
Node world_context(std::string_view name, std::string_view type);

}  // namespace ui::battle

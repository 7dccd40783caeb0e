// A battle widget's view of one single component of a world (the battle world unless named).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle {

// The context `name`: the component of type `type` of `world`.
Node world_context(std::string_view name, std::string_view type,
                   std::string_view world = "BattleWorld");

// The context `name`: the "BattleWorld" components of type `type` of the local player (the
// entities that carry SelfComponent), by 0-based index: `name[0]`.
Node local_player_context(std::string_view name, std::string_view type);

}  // namespace ui::battle

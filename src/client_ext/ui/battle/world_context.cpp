/*
 * Offers two short forms of the component group node, for a component of a chosen world and for
 * the local player's components.
 */
#include "client_ext/ui/battle/world_context.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

Node world_context(std::string_view name, std::string_view type, std::string_view world) {
  return DBComponentGroup({{"name", name}, {"world_name", world}, {"component_type", type}});
}

// The numeric indices are what lets callers write `name[0]`.
Node local_player_context(std::string_view name, std::string_view type) {
  return DBComponentGroup({{"name", name},
                           {"world_name", "BattleWorld"},
                           {"component_type", type},
                           {"required_components", list("SelfComponent")},
                           {"numeric_indices", true}});
}

}  // namespace ui::battle

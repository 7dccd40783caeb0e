/*
 * Gathers the weapon components of the controlled avatar into a named context and repeats the cell
 * prototype over it.
 */
#include "client_ext/ui/battle/weapon/panel.hpp"

#include "client_ext/ui/battle/weapon/cell.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::weapon {

// The loop's expression finds the group by its name "weapons", so both strings must change
// together.
Node panel() {
  return control()({
      {"name", "weapons"},
      Size({{"fill", 1}}),
      DBComponentGroup(
          {{"name", "weapons"},
           {"world_name", "BattleWorld"},
           {"component_type", "WeaponInfoComponent"},
           {"required_components", list("PlayerControlComponent", "AvatarPrivateComponent")}}),
      DBForEach({{"expression", expr("weapons")},
                 {"prototype_key", WEAPON_CELL},
                 {"sorting_key_reflection_path", list("index")},
                 {"recycle_controls", true},
                 {"preload_controls_count", 2}}),
  });
}

}  // namespace ui::battle::weapon

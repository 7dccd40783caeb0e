// The weapon panel "weapons": it covers its holder and holds one weapon cell per weapon of the
// avatar the player controls (WeaponInfoComponents of entities with PlayerControlComponent and
// AvatarPrivateComponent, in the context `weapons`), in the order of their `index`; each cell
// places itself. Holders add the data context carrying `no_input` (exposed) and a visibility
// switch.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::battle::weapon {

Node panel();

}  // namespace ui::battle::weapon

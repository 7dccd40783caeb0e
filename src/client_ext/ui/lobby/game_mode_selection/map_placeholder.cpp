/*
 * Stands in for a map cell with an empty square and creates the real one on demand through its
 * key.
 */
#include "client_ext/ui/lobby/game_mode_selection/map_placeholder.hpp"

#include "client_ext/ui/lobby/game_mode_selection/map_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

// Size and visibility must match map_cell, or the strip would shift when one replaces the other.
// With item.state "semitransparent" both keep their 60-point square; with "invisible" both are
// hidden.
Node map_placeholder() {
  return control()({
      {"name", "map_placeholder"},
      Size({{"hfixed", MAP_CELL_SIZE}, {"vfixed", MAP_CELL_SIZE}}),
      Visibility({{"visible", bind(R"(item.state != "invisible")")}}),
      CreateOnDemand({{"prototype_key", MAP_CELL_KEY}}),
  });
}

namespace {
// map_cell names this key as its off-screen replacement.
const PrototypeRegistration registration{MAP_PLACEHOLDER_KEY, &map_placeholder};
}  // namespace

}  // namespace ui::lobby::game_mode_selection

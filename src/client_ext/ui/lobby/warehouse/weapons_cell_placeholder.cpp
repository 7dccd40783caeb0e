/*
 * Supplies the empty counterpart of the full weapons cell, linked to it by prototype key and by
 * shared size constants.
 */
#include "client_ext/ui/lobby/warehouse/weapons_cell_placeholder.hpp"

#include "client_ext/ui/lobby/warehouse/weapons_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node weapons_cell_placeholder() {
  // A plain control has no child to take a size from, so both dimensions are fixed here.
  return control()({
      {"name", "weapons_cell_placeholder"},
      AutotestTag(bind("item.name")),
      Size({{"hfixed", WEAPONS_CELL_WIDTH}, {"vfixed", WEAPONS_CELL_HEIGHT}}),
      CreateOnDemand({{"prototype_key", WEAPONS_CELL_KEY}}),
  });
}

namespace {
const PrototypeRegistration registration{WEAPONS_CELL_PLACEHOLDER_KEY, &weapons_cell_placeholder};
}  // namespace

}  // namespace ui::lobby::warehouse

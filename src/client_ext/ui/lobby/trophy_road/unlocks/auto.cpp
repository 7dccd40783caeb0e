/*
 * Supplies the blurred ground for trophy-road cells and, on top of it, a cell that picks its
 * content by `item.type`. The choice is an expression over prototype keys, so the weapon and
 * device builders are reached through their registrations.
 */
#include "client_ext/ui/lobby/trophy_road/unlocks/auto.hpp"

#include <string>

#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::trophy_road {

// Returns a node that callers extend by calling it with further children, as unlock_auto and
// upgrade_auto do. The background ignores layout, so it fills the cell without taking room from
// that content.
Node trophy_cell() {
  return control()({
      {"name", "auto_upgrade"},
      Size({{"hfixed", TROPHY_CELL_WIDTH}, {"vfixed", TROPHY_CELL_HEIGHT}}),
      blur_rect({{"color", TROPHY_CELL_BLUR_COLOR}})({
          {"name", "bg"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
  });
}

Node unlock_auto() {
  // The keys are string views, so each is copied into a std::string before being joined into the
  // expression text. The inner quotes make the key a string literal inside that expression.
  const std::string weapon = "prototype(\"" + std::string(UNLOCK_WEAPON_KEY) + "\")";
  const std::string device = "prototype(\"" + std::string(UNLOCK_DEVICE_KEY) + "\")";
  // Every type gets a content cell: the weapon's is the fallback.
  return trophy_cell()({
      DBContext({{"expose_to_children", true}}),
      DBChildFactory({{"prototype_expression", expr("if item.type == \"Weapon\" then " + weapon +
                                                    " else if item.type == \"Device\" then " +
                                                    device + " else " + weapon)}}),
  });
}

namespace {
const PrototypeRegistration registration{UNLOCK_AUTO_KEY, &unlock_auto};
}  // namespace

}  // namespace ui::lobby::trophy_road

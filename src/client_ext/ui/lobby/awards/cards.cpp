/*
 * Draws cards with the chest builder and the counted_props shared with chest_award, so a change to
 * those props alters both kinds of cell.
 */
#include "client_ext/ui/lobby/awards/cards.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/awards/chest.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node cards_award() {
  return lobby::chest_cell(counted_props())({
      {"name", "cards_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{CARDS_KEY, &cards_award};
}  // namespace

}  // namespace ui::lobby::awards

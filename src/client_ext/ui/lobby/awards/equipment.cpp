/*
 * Hands an equipment record's fields to the shared equipment cell and registers the builder under
 * EQUIPMENT_KEY.
 */
#include "client_ext/ui/lobby/awards/equipment.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node equipment_award() {
  // Every input is a binding, so nothing is read from `item` while the node is built; `level` goes
  // over unformatted, which leaves its text to the cell.
  return lobby::equipment_cell({{"title", bind("item.title")},
                                {"thumbnail_sprite", bind("item.thumbnailPath")},
                                {"level", bind("item.level")},
                                {"holder_title", bind("item.holderTitle")},
                                {"received", bind("item.received")}})({
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{EQUIPMENT_KEY, &equipment_award};
}  // namespace

}  // namespace ui::lobby::awards

#include "client_ext/ui/lobby/awards/auto.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

// The chosen cell is a prototype of its own: without the exposure it would see neither the
// tile's `item` and `key` nor the list's `discount_tutorial` and `tutorial`.
Node auto_award() {
  return control()({
      {"name", "auto_award"},
      Size({{"hfixed", AWARD_TILE_WIDTH}, {"vfixed", AWARD_TILE_HEIGHT}}),
      DBContext({{"expose_to_children", true}}),
      // On a control of its own, so that its alpha does not fade the cell.
      color_rect({{"color", Color(0.0, 0.0, 0.0, 0.2)}})({{"name", "bg"}, Size({{"fill", 1}})}),
      AwardsFactory({}),
  });
}

namespace {
const PrototypeRegistration registration{AUTO_KEY, &auto_award};
}  // namespace

}  // namespace ui::lobby::awards

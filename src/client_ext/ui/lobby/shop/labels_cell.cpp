/*
 * Wraps the shop label as the repeated cell of the labels column; the kind is not passed, so it
 * comes from the repeater's `label`.
 */
#include "client_ext/ui/lobby/shop/labels_cell.hpp"

#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::shop {

Node labels_cell() {
  return label({{"right", bind("right")}})({
      {"name", "labels_cell"},
      Size({{"hfixed", 66}, {"vfixed", 24}}),
  });
}

namespace {
// The repeater finds this builder through LABELS_CELL_KEY alone, so the key must stay the same on
// both sides.
const PrototypeRegistration registration{LABELS_CELL_KEY, &labels_cell};
}  // namespace

}  // namespace ui::lobby::shop

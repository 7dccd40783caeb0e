/*
 * Builds the subscription cell on a flat colour from the same shop kit prototype as the blurred
 * one, differing in material and background colours, and registers it under its own key.
 */
#include "shop/ui/subscription_cell.hpp"

#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

using shared::S;

Node subscription_cell() {
  return shop_prototypes.subscription_cell(
      {{"bg_material", MATERIALS.COLOR},
       {"bg_normal_color", S.SUBSCRIPTION_CELL_NORMAL_COLOR},
       {"bg_selected_color", S.SUBSCRIPTION_CELL_SELECTED_COLOR}});
}

namespace {
const PrototypeRegistration registration{SUBSCRIPTION_CELL_KEY, &subscription_cell};
}  // namespace

}  // namespace ui::shop

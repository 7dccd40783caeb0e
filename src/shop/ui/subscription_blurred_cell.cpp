/*
 * Builds the subscription cell for use over a blurred scene: the shop kit's shared prototype with
 * the blur material and the two background colours that go with it, registered under its own key.
 */
#include "shop/ui/subscription_blurred_cell.hpp"

#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

using shared::S;

Node subscription_blurred_cell() {
  return shop_prototypes.subscription_cell(
      {{"bg_material", MATERIALS.BLUR_3D_ADD},
       {"bg_normal_color", S.SUBSCRIPTION_CELL_NORMAL_BLUR_COLOR},
       {"bg_selected_color", S.SUBSCRIPTION_CELL_SELECTED_BLUR_COLOR}});
}

namespace {
const PrototypeRegistration registration{SUBSCRIPTION_BLURRED_CELL_KEY, &subscription_blurred_cell};
}  // namespace

}  // namespace ui::shop

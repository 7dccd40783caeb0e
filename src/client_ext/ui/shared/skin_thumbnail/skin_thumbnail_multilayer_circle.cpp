/*
 * Stacks the holder, the round skin and the item's picture into a prototype, registered under the
 * key that `skin_thumbnail` names in its choice expression.
 */
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer_circle.hpp"

#include "client_ext/ui/shared/skin_thumbnail/layers.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

// Child order is the stacking order, so the item's picture must stay last to lie over the skin.
Node skin_thumbnail_multilayer_circle() {
  return control()({
      {"name", "skin_thumbnail_multilayer_circle"},
      Size({{"fill", 1}}),
      skin_thumbnail_layers::size_policy(),
      skin_thumbnail_layers::holder(),
      skin_thumbnail_layers::circle_skin(),
      skin_thumbnail_layers::thumbnail(),
  });
}

namespace {
const PrototypeRegistration registration{SKIN_THUMBNAIL_MULTILAYER_CIRCLE_KEY,
                                         &skin_thumbnail_multilayer_circle};
}

}  // namespace ui

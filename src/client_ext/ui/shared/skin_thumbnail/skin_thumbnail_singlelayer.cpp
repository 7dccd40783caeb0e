/*
 * Wraps the item's picture alone as a prototype, registered for `skin_thumbnail` to fall back on
 * when there is no skin texture.
 */
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_singlelayer.hpp"

#include "client_ext/ui/shared/skin_thumbnail/layers.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

Node skin_thumbnail_singlelayer() {
  return control()({
      {"name", "skin_thumbnail_singlelayer"},
      Size({{"fill", 1}}),
      skin_thumbnail_layers::size_policy(),
      skin_thumbnail_layers::thumbnail(),
  });
}

namespace {
// The key here must be the one used in the choice expression.
const PrototypeRegistration registration{SKIN_THUMBNAIL_SINGLELAYER_KEY,
                                         &skin_thumbnail_singlelayer};
}

}  // namespace ui

/*
 * Shows the thumbnail of a record nested in the award by running the factory a second time, one
 * level down, with `item` rebound.
 */
#include "client_ext/ui/lobby/awards/thumbnail/customized_item.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node customized_item_thumbnail() {
  // The context gives the children `customizationView` under the name `item`, because the
  // factory's expression and the pictures it picks read that name. A nested "Customization" of the
  // group "skins" thus gets the skin picture.
  return control()({
      {"name", "customized_item_award"},
      Size({{"fill", 1}}),
      DBContext({{"item", bind("item.customizationView")}, {"expose_to_children", true}}),
      ThumbnailFactory({}),
  });
}

namespace {
const PrototypeRegistration registration{CUSTOMIZED_ITEM_KEY, &customized_item_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

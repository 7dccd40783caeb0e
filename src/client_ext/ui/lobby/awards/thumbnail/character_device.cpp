/*
 * Shows a character's device as one picture filling the host, registered under
 * CHARACTER_DEVICE_KEY. It names its material outright, MATERIALS.TEXTURE, where the character
 * thumbnail leaves the choice to texture_rect.
 */
#include "client_ext/ui/lobby/awards/thumbnail/character_device.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node character_device_thumbnail() {
  return texture_rect({{"sprite", bind("item.thumbnailPath")},
                       {"draw_mode", DrawMode.FIT},
                       {"material", MATERIALS.TEXTURE}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_DEVICE_KEY, &character_device_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

/*
 * Stacks a holder strip and a device picture in a column and registers the builder under the key
 * the factory names for a "Device" whose holder is not a "Character".
 */
#include "client_ext/ui/lobby/awards/thumbnail/device.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node device_thumbnail() {
  // The gap of 5 and the strip of 30 are fixed, and the picture, with a base height of 0, grows
  // into the rest: up to 65 in a host 100 high. The random icon's path is spliced into the binding
  // as a string literal, so its escaped quotes must stay, and the path itself must hold no double
  // quote.
  return vbox()({
      {"name", "device_thumbnail"},
      Size({{"fill", 1}}),
      vspacer({{"length", 5}}),
      texture_rect({{"sprite", bind("item.holderThumbnailPath")},
                    {"draw_mode", DrawMode.STRETCH_HEIGHT},
                    {"material", MATERIALS.TEXTURE_A8},
                    {"color", rgba(0xBBBBBBFF)}})({
          {"name", "holder_thumbnail"},
          Size({{"hfill", 1}, {"vfixed", 30}}),
      }),
      texture_rect(
          {{"sprite", bind("if truthy(item.random) then \"" + std::string(RANDOM_ICON_SPRITE) +
                           "\" else item.thumbnailPath")},
           {"draw_mode", DrawMode.FIT}})({
          {"name", "thumbnail"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DEVICE_KEY, &device_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

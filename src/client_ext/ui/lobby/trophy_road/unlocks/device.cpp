/*
 * Fills the trophy-road unlock cell for a device by binding the fields of `item` to the lobby's
 * short device cell. unlock_auto selects it by UNLOCK_DEVICE_KEY when `item.type` is "Device".
 */
#include "client_ext/ui/lobby/trophy_road/unlocks/device.hpp"

#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/lobby/trophy_road/unlocks/auto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::trophy_road {

Node unlock_device() {
  // The fields are bindings on `item`, so this builder needs a scope that provides it; unlock_auto
  // exposes its own scope for that.
  return device_short_cell({{"title", bind("item.title")},
                            {"thumbnail_sprite", bind("item.thumbnailPath")},
                            {"holder_title", bind("item.holderTitle")}})({
      {"name", "device_unlock"},
      AutotestTag(bind("item.name")),
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{UNLOCK_DEVICE_KEY, &unlock_device};
}  // namespace

}  // namespace ui::lobby::trophy_road

/*
 * Binds a device record to the shared device cell and registers the builder under DEVICE_KEY. The
 * title and picture pass through random_or, which picks between the random names and the item's
 * own fields by `item.random`.
 */
#include "client_ext/ui/lobby/awards/device.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node device_award() {
  // The strip shows the holder's title, but the click sends the names `item.holderName` and
  // `item.name`.
  return lobby::device_cell(
      {{"title", random_or("item.random", "random_title", "item.title")},
       {"thumbnail_sprite", random_or("item.random", "random_thumbnail", "item.thumbnailPath")},
       {"received", bind("item.received")},
       {"holder_title", bind("item.holderTitle")},
       {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")}})({
      {"name", "device_cell"},
      Size({{"fill", 1}}),
      random_item_scope(),
      navigation("weapon", "{weaponName: item.holderName, deviceName: item.name}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{DEVICE_KEY, &device_award};
}  // namespace

}  // namespace ui::lobby::awards

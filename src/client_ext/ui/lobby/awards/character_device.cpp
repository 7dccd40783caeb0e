/*
 * Builds the cell of a device whose `holderType` is "Character", showing either the item's own
 * title and picture or the random ones.
 */
#include "client_ext/ui/lobby/awards/character_device.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node character_device_award() {
  // The random_or bindings read `random_title` and `random_thumbnail`, which random_item_scope
  // puts in this cell's own context, so the two belong together. Only the title and picture switch
  // on `item.random`; the holder's picture and the click's data do not.
  return lobby::device_cell(
      {{"title", random_or("item.random", "random_title", "item.title")},
       {"thumbnail_sprite", random_or("item.random", "random_thumbnail", "item.thumbnailPath")},
       {"received", bind("item.received")},
       {"thumbnail_material", MATERIALS.TEXTURE_A8},
       {"thumbnail_content_size", 1.5},
       {"holder_title", bind("item.holderTitle")},
       {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")},
       {"holder_thumbnail_material", MATERIALS.TEXTURE},
       {"holder_thumbnail_color", COLOR.WHITE}})({
      {"name", "device_cell"},
      Size({{"fill", 1}}),
      random_item_scope(),
      navigation("character", "{characterName: item.holderName, deviceName: item.name}"),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_DEVICE_KEY, &character_device_award};
}  // namespace

}  // namespace ui::lobby::awards

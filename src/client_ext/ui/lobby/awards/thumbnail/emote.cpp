/*
 * Passes two pictures of the record to the shared skin thumbnail and registers the result under
 * the key the factory names for the customization groups "emotes" and "holograms".
 */
#include "client_ext/ui/lobby/awards/thumbnail/emote.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node emote_thumbnail() {
  // Unlike `skin_props`, this gives no mask, skin texture or `trim`, so `trim_weapon` has no say
  // here even when the holder is a weapon.
  return ui::skin_thumbnail({{"thumbnail_sprite", bind("item.thumbnailPath")},
                         {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")},
                         {"size_policy", "parent"},
                         {"cache_textures", true}})({
      {"name", "emote_thumbnail"},
      Size({{"fill", 1}}),
      Clip(),
  });
}

namespace {
const PrototypeRegistration registration{EMOTE_KEY, &emote_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

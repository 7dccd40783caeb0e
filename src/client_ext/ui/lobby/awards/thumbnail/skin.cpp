/*
 * Maps the fields of the record `item` to the props of the shared skin thumbnail and wraps that
 * control for the factory. The mapping is a function of its own because the weapon-list form of a
 * skin uses it too, with another trim.
 */
#include "client_ext/ui/lobby/awards/thumbnail/skin.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

// `trim` may be a live binding, as `skin_thumbnail` passes, or a literal, as the `true` of
// `skin_weapon_thumbnail`.
Record skin_props(const Value& trim) {
  return {{"thumbnail_sprite", bind("item.thumbnailPath")},
          {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")},
          {"holder_thumbnail_mask_sprite", bind("item.holderThumbnailMaskPath")},
          {"skin_texture", bind("item.skinTexturePath")},
          {"skin_texture_offset", bind("item.skinTextureOffset")},
          {"skin_texture_scale", bind("item.skinTextureScale")},
          {"skin_texture_params", bind("item.skinTextureParams")},
          {"size_policy", "parent"},
          {"cache_textures", true},
          {"trim", trim}};
}

Node skin_thumbnail() {
  // The `ui::` is needed: inside this namespace the plain name finds this function first, not the
  // shared control.
  return ui::skin_thumbnail(skin_props(weapon_trim("item.type", "item.holderType")))({
      {"name", "skin_thumbnail"},
      Size({{"fill", 1}}),
      Clip(),
  });
}

namespace {
const PrototypeRegistration registration{SKIN_KEY, &skin_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail

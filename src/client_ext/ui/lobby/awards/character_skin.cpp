/*
 * Builds the cell of a character's skin and provides skin_props, the bindings from a skin record
 * to the skin builder. AwardsFactory comes here for the group "skins" whenever the holder is not a
 * weapon, a missing `holderType` included.
 */
#include "client_ext/ui/lobby/awards/character_skin.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Record skin_props() {
  // Leaves `fit_to_bg` to the caller, since it is a choice of the cell and not a field of the
  // record.
  return {{"title", bind("item.title")},
          {"rarity", bind("item.rarity")},
          {"received", bind("item.received")},
          {"thumbnail_sprite", bind("item.thumbnailPath")},
          {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")},
          {"holder_thumbnail_mask_sprite", bind("item.holderThumbnailMaskPath")},
          {"skin_texture", bind("item.skinTexturePath")},
          {"skin_texture_offset", bind("item.skinTextureOffset")},
          {"skin_texture_scale", bind("item.skinTextureScale")},
          {"skin_texture_params", bind("item.skinTextureParams")},
          {"holder_title", bind("item.holderTitle")}};
}

Node character_skin_award() {
  // Each call to skin_props returns a fresh record, so setting `fit_to_bg` here changes this cell
  // alone.
  Record props = skin_props();
  props.set("fit_to_bg", Value(true));
  return lobby::skin_cell(props)({
      {"name", "skin_cell"},
      Size({{"fill", 1}}),
      navigation("character",
                 "{characterName: item.holderName, skinName: item.name, goToSkins: true, "
                 "skinsFastBack: true}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_SKIN_KEY, &character_skin_award};
}  // namespace

}  // namespace ui::lobby::awards

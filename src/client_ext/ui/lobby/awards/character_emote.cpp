/*
 * Draws an emote with the same skin builder that character skins use, and sends the same
 * "character" event, with `emoteName` in place of `skinName`.
 */
#include "client_ext/ui/lobby/awards/character_emote.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node character_emote_award() {
  // The props are spelled out instead of taken from skin_props, which would also bind the holder's
  // mask and the skin texture fields. The title, rarity, pictures and holder title bind to the
  // same `item` fields as there.
  return lobby::skin_cell({{"title", bind("item.title")},
                           {"rarity", bind("item.rarity")},
                           {"received", bind("item.received")},
                           {"thumbnail_sprite", bind("item.thumbnailPath")},
                           {"holder_thumbnail_sprite", bind("item.holderThumbnailPath")},
                           {"holder_title", bind("item.holderTitle")},
                           {"fit_to_bg", true}})({
      {"name", "emote_cell"},
      Size({{"fill", 1}}),
      navigation("character",
                 "{characterName: item.holderName, emoteName: item.name, goToSkins: true, "
                 "skinsFastBack: true}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_EMOTE_KEY, &character_emote_award};
}  // namespace

}  // namespace ui::lobby::awards

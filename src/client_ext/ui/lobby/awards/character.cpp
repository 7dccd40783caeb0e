/*
 * Builds the character cell from bindings on `item`. It is reached in two ways: through
 * CHARACTER_KEY when AwardsFactory meets a "Character", and by a direct call from
 * awards_character_ext.
 */
#include "client_ext/ui/lobby/awards/character.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node character_award() {
  // Since the direct call takes no arguments either, both hosts must have the character's record
  // in scope as `item`. The cell fills whatever box holds it.
  return lobby::character_cell({{"title", bind("item.title")},
                                {"received", bind("item.received")},
                                {"level", bind("item.level")},
                                {"level_max", bind("item.levelMax")},
                                {"rank", bind("item.rank")},
                                {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "character_cell"},
      Size({{"fill", 1}}),
      navigation("character", "{characterName: item.name}"),
      AutotestTag(std::string(VIEW_AWARD_TAG)),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_KEY, &character_award};
}  // namespace

}  // namespace ui::lobby::awards

/*
 * Sets a character's cell and its weapons side by side over one shared ground. The character cell
 * is built by calling character_award directly, while the weapon rows are repeated from
 * AWARDS_WEAPON_EXT_KEY over `item.weapons`.
 */
#include "client_ext/ui/lobby/awards/awards_character_ext.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/awards/character.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node awards_character_ext() {
  // One size for both boxes, so the weapons column stays as high as the character however many
  // rows it holds.
  const Record tile{{"hfixed", AWARD_TILE_WIDTH}, {"vfixed", AWARD_TILE_HEIGHT}};
  // The ground must ignore the layout, or the hbox would line it up as another item in the row.
  return hbox()({
      {"name", "character_extended_holder"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      // On a control of its own, so that its alpha does not fade the cells.
      color_rect({{"color", Color(0.0, 0.0, 0.0, 0.2)}})({
          {"name", "bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      control()({
          {"name", "character_box"},
          Size(tile),
          character_award(),
      }),
      vbox()({
          {"name", "character_weapons_box"},
          Size(tile),
          Visibility({{"visible", bind("truthy(item.weapons)")}}),
          DBForEach({{"expression", expr("item.weapons")},
                     {"prototype_key", std::string(AWARDS_WEAPON_EXT_KEY)}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{AWARDS_CHARACTER_EXT_KEY, &awards_character_ext};
}  // namespace

}  // namespace ui::lobby::awards

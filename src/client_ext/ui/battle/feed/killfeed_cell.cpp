/*
 * Assembles the kill line from the shared feed pieces and registers it under KILLFEED_CELL_KEY.
 * The helpers for names and crowns take a prefix, "killer" or "victim", and build from it the
 * names of the event fields they bind, so one builder serves both players. The row lays its
 * children out in the order they are written: killer, kill icons, victim.
 */
#include "client_ext/ui/battle/feed/killfeed_cell.hpp"

#include <string>

#include "client_ext/ui/battle/feed/prototypes.hpp"
#include "client_ext/ui/battle/shared/outlined_icon.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::feed {

namespace {


// "[clan] nick" while the clan tag is truthy, else the name alone.
Value player_name(std::string_view who) {
  // For "killer" the expression becomes: if truthy(killer_clan) then format("[{}] {}",
  // [killer_clan, killer_nick]) else killer_nick. A renamed event field breaks it only at run
  // time, since the names are plain text here.
  const std::string clan = std::string(who) + "_clan", nick = std::string(who) + "_nick";
  return bind("if truthy(" + clan + ") then format(\"[{}] {}\", [" + clan + ", " + nick +
              "]) else " + nick);
}

// The ColorState inside sets the `color` that the icon reads, so the crown follows the same
// relation state as the name beside it.
Node crown(std::string_view who) {
  return outlined_icon({{"sprite", TEAM_LEAD_CROWN_SPRITE}, {"icon_color", state_var("color")}})({
      {"name", "team_lead_crown"},
      // As high as the line, square.
      Size({{"vfill", 1}, {"hcross", 1}}),
      ColorState({{"state", bind(std::string(who) + "_color_state")}}),
      Visibility({{"visible", bind("is_" + std::string(who) + "_team_lead")}}),
  });
}

// A kill icon in the killer's colours, `width` of its picture's width and as high as the line.
Node kill_icon(std::string_view name, const Value& sprite, const Value& atlas, double width) {
  return texture_rect({{"sprite", sprite},
                       {"atlas", atlas},
                       {"draw_mode", DrawMode.STRETCH_HEIGHT},
                       {"color", state_var("color")},
                       {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
      {"name", name},
      Size({{"hcontent", width}, {"vfill", 1}}),
      ColorState({{"state", bind("killer_color_state")}}),
  });
}

}  // namespace

// The lists chained onto kill_icon add what differs between the icons. The skull and ability icons
// are shown on a condition, while the reason icon has none.
Node killfeed_cell() {
  const Value left_middle = Alignment.LEFT | Alignment.MIDDLE;
  return feed_cell()({
      {"name", "killfeed cell"},
      feed_cell_background(),
      crown("killer"),
      nickname({{"nickname", player_name("killer")},
                {"align", left_middle},
                {"state", bind("killer_color_state")}})({{"name", "killer nick"}}),
      kill_icon("headshot_icon", "/client_ext/sprites/battle/killfeed_skull_head.sprite", Value(),
                0.7)({Visibility({{"visible", bind("is_head_damage")}})}),
      kill_icon("ability_icon", bind("ability_asset_path"), BATTLE_ATLAS, 0.7)({
          Visibility({{"visible", bind("truthy(ability_asset_path)")}}),
      }),
      // Mirrored about its right edge.
      kill_icon("reason icon", bind("weapon_asset_path"), BATTLE_ATLAS, 0.5)({
          Pivot({{"pivot", Vec2{1, 0.5}}}),
          Scale({{"scale", Vec2{-1, 1}}}),
      }),
      crown("victim"),
      nickname({{"nickname", player_name("victim")},
                {"align", left_middle},
                {"state", bind("victim_color_state")}})({{"name", "victim nick"}}),
  });
}

namespace {
const PrototypeRegistration registration{KILLFEED_CELL_KEY, &killfeed_cell};
}

}  // namespace ui::battle::feed

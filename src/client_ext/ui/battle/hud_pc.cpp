/*
 * Builds the node tree of the desktop battle HUD and registers it under HUD_PC_KEY. The root binds
 * the ability and map contexts, and the widgets below read them through binding expressions
 * evaluated in that scope. The ability gauge, player panel and weapon panel share one visibility
 * expression, while the minimap follows the map's own flag. The stock count has its own builder,
 * so other ability widgets can hold the same node.
 */
#include "client_ext/ui/battle/hud_pc.hpp"

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/map/map.hpp"
#include "client_ext/ui/battle/player/panel.hpp"
#include "client_ext/ui/battle/weapon/panel.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/ability_progress.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle {

namespace {

// Reads `hud` and `battle`, which hud_pc() does not bind, so both must be in scope where the HUD
// is mounted. When the player dies the three widgets using it hide and the minimap can stay.
constexpr const char* kControlsShown = "hud.show_controls && battle.player_is_alive";

}  // namespace

// The caller must have `ability` in scope. Holder and text both multiply the inherited colour, and
// the text's own white is neutral, so the gauge's tint reaches the digits unchanged.
Node ability_stockpile() {
  return control()({
      {"name", "holder"},
      Size({{"hfill", 1}, {"vfill", 1}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      text({
          {"text", bind("ability.stockpile")},
          {"font", FontSpec{.face_set = FACE_SET_BATTLE, .size = 22, .color = COLOR.WHITE}},
          {"color_inherit", ColorInherit.MULTIPLY},
          {"use_fastpath", true},
          {"material_path", MATERIALS.TEXTURE},
      })({
          {"name", "stockpile"},
          Size({{"content", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Anchor({{"right", 15}, {"vcenter", 0}}),
      }),
  });
}

// The gauge takes its size as a prop, but its colour, position and visibility as children.
Node hud_pc() {
  namespace ap = shared::ability_progress;
  return control()({
      {"name", "hud_pc"},
      Size({{"fill", 1}}),
      world_context("ability", "AbilityInfoSingleComponent"),
      world_context("map", "MinimapSingleComponent"),
      DBContext({{"expose_to_children", true}}),
      control()({
          {"name", "minimap"},
          Visibility({{"visible", bind("map.visible")}}),
          hud_layout::placement("minimap"),
          map::map(),
      }),
      ap::hud({
          {"state", bind("ability.state")},
          {"show_charge_progress", bind("ability.show_charge_progress")},
          {"charge_progress", bind("ability.charge_progress")},
          {"thumbnail", bind("ability.ability_thumbnail_path")},
          {"ability_progress", bind("ability.ability_progress")},
          {"ability_progress_timeout", bind("ability.ability_progress_timeout")},
          {"size", Size({{"fixed_vec", hud_layout::size("ability")}})},
      })({
          Colorize({{"color", hud_layout::color("ability")}}),
          hud_layout::position("ability"),
          Visibility({{"visible", bind(kControlsShown)}}),
          ability_stockpile(),
      }),
      player::panel()({
          hud_layout::placement("hp_ap"),
          Visibility({{"visible", bind(kControlsShown)}}),
      }),
      weapon::panel()({
          DBContext({{"no_input", false}, {"expose_to_children", true}}),
          Size({{"fill", 1}}),
          Visibility({{"visible", bind(kControlsShown)}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{HUD_PC_KEY, &hud_pc};
}  // namespace

}  // namespace ui::battle

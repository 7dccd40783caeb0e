/*
 * Lays out a row of tutorial hint, armour bars, health bar and second hint. The row declares the
 * component groups `player` and `equip`; the health bar's bindings read the first and the armour
 * loop the second, so both must stay on a control above their readers. Armour bars come from the
 * registered cell prototype, while the health bar is built here directly.
 */
#include "client_ext/ui/battle/player/panel.hpp"

#include "client_ext/ui/battle/player/bar.hpp"
#include "client_ext/ui/battle/player/equip_cell.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_hud.hpp"

namespace ui::battle::player {

namespace {

using HintBuilder = Node (*)(const Record&, const Site&);

// Wraps a hint in a control of zero width and full height, so the hint's text takes no width from
// the bars. The key is translated here, and one function serves both sides because the left and
// right builders share a signature.
Node hint_holder(HintBuilder hint, std::string_view key, const Value& state, const Site& site) {
  Record props{{"text", tr(Value(std::string(key)), {}, site)}, {"offset", 10}};
  // Passed on even when empty, which leaves the hint to its own default rule.
  props.set("state", state);
  return control()({
      Size({{"hfixed", 0}, {"vfill", 1}}),
      hint(props, site),
  });
}

// Binds to `player[0]`, so it works only under a control that declares the `player` group with
// numeric indices. A `hp_normalized` of 0.7 gives weights 0.7 and 0.3; at 1 the empty part is
// hidden, at 0 the filled one.
Node health_bar() {
  // The icon comes from the same sprite as the armour pieces, with a fixed frame instead of one
  // chosen by `type`.
  return player_panel_bar({
      {"progress", bind("player[0].hp_normalized")},
      {"has_progress", bind("player[0].hp_normalized > 0")},
      {"bg", bind("1 - player[0].hp_normalized")},
      {"has_bg", bind("player[0].hp_normalized < 1")},
      {"state", "normal"},
      {"normal_color", S.PLAYER_PANEL.PROGRESS_HP_COLOR},
      {"alert_color", COLOR.RED},
      {"icon_sprite", EQUIP_SPRITE},
      {"icon_frame", 2},
      {"icon_width", S.PLAYER_PANEL.ICON_SIZE},
      {"icon_color", S.PLAYER_PANEL.ICON_COLOR},
      {"label_text", bind("player[0].hp_str")},
      {"label_font", S.PLAYER_PANEL.PROGRESS_FONT},
  })({
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      Size({{"vfill", 1}, {"hfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
  });
}

}  // namespace

Node panel(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& hint_state = props["hint_state"];
  // The armour row and the health bar both grow with weight 1, so health keeps half the width
  // however many pieces there are: over 300 points, spacing aside, three pieces get 50 each and
  // health 150.
  return control()({
      {"name", "hp_ap"},
      hbox({{"static_spacing", S.PLAYER_PANEL.SPACING}})({
          {"name", "player_stats_panel"},
          Size({{"fill", 1}}),
          DBComponentGroup({{"name", "player"},
                            {"world_name", "BattleWorld"},
                            {"component_type", "PlayerInfoComponent"},
                            {"required_components", list("SelfComponent")},
                            {"numeric_indices", true}}),
          DBComponentGroup(
              {{"name", "equip"},
               {"world_name", "BattleWorld"},
               {"component_type", "EquipmentInfoComponent"},
               {"required_components", list("PlayerControlComponent", "AvatarPrivateComponent")}}),
          hint_holder(&hud_hint_text_left, "tutor_control_part12", hint_state, site),
          hbox({{"static_spacing", S.PLAYER_PANEL.SPACING}})({
              {"name", "armor_panel"},
              Size({{"vfill", 1}, {"hfixed", 0}}),
              LinearLayoutHint({{"grow", 1}}),
              Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
              DBForEach({{"expression", expr("equip")},
                         {"prototype_key", EQUIP_CELL},
                         {"sorting_key_reflection_path", list("type")},
                         {"recycle_controls", true},
                         {"preload_controls_count", 2}}),
          }),
          health_bar(),
          hint_holder(&hud_hint_text_right, "tutor_control_part13", hint_state, site),
      }),
  });
}

}  // namespace ui::battle::player

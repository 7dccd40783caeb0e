/*
 * Builds the capture point cell: a progress square, an attack or defend mark and two countdowns
 * stacked in a column. Everything is driven by `item`, which the parent must provide, while
 * `battle` is bound by the cell for its game mode test. The square's props come from a shared
 * function, so other cells can draw the same square at another size.
 */
#include "client_ext/ui/battle/info/capture_point.hpp"

#include <string>

#include "client_ext/ui/battle/capture_point_attack_or_defend.hpp"
#include "client_ext/ui/battle/capture_point_progress.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// `shown` and `visible` are binding expressions, not finished text or flags, so the number follows
// the item without rebuilding the node.
Node countdown(std::string_view name, const std::string& shown, const std::string& visible) {
  return text({{"text", bind(shown)},
               {"font", S.SCORES_PANEL.CAPTURE_POINT_FONT},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE},
               {"shadow_color", COLOR.BLACK_ALPHA_05}})({
      {"name", std::string(name)},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind(visible)}}),
  });
}

Node capture_point_prototype() {
  return vbox({{"static_spacing", 5}})({
      {"name", "capture_point"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind("item.visible")}}),
      DBComponentGroup({{"name", "battle"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "BattleStateInfoSingleComponent"}}),
      capture_point_progress(capture_point_square_props(true))({
          Size({{"fixed", S.SCORES_PANEL.CAPTURE_POINT_SIZE}}),
          Anchor({{"hcenter", 0}}),
      }),
      capture_point_attack_or_defend()({
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind(R"(battle.game_mode == "hard_point")")}}),
      }),
      countdown("deactivation_cd", R"(format("{:.1f}", [item.deactivation_cd_s]))",
                "item.show_deactivation_cd"),
      countdown(
          "activation_cd",
          R"(format_tr("capture_point_active_in", [format("{:.1f}", [item.activation_cd_s])]))",
          "item.show_activation_cd"),
  });
}

const PrototypeRegistration registration{CAPTURE_POINT_KEY, &capture_point_prototype};

}  // namespace

Node capture_point() {
  return capture_point_prototype();
}

// A point not owned by the player's team takes "variant2", the enemy colour, and that includes a
// point nobody owns. The state names must match the prefixes of the colour props.
Record capture_point_square_props(bool with_label) {
  Record props{
      {"progress", bind("item.progress")},
      {"state", bind(R"(if item.is_player_team_owned then "variant1" else "variant2")")},
      {"variant1_color", S.SCORES_PANEL.CAPTURE_POINT_ALLY_COLOR},
      {"variant2_color", S.SCORES_PANEL.CAPTURE_POINT_ENEMY_COLOR},
      {"background_color", S.SCORES_PANEL.CAPTURE_POINT_BACKGROUND_COLOR},
      {"background_contour_color", S.SCORES_PANEL.CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR},
      {"contour_sprite", "/client_ext/sprites/battle/circle.sprite"},
      {"icon", bind("item.icon")},
      {"show_icon", bind("truthy(item.icon)")},
  };
  // Label and icon test `item.icon` in opposite senses, so the description shows only when there
  // is no icon. Without `with_label` the label props stay unset.
  if (with_label) {
    props.set("label_text", bind("item.description"));
    props.set("label_font", S.SCORES_PANEL.CAPTURE_POINT_FONT);
    props.set("show_label", bind("falsy(item.icon)"));
  }
  return props;
}

}  // namespace ui::battle::info

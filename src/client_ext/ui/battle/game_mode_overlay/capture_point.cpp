/*
 * Builds the page as a centred column: a neutral point under its tooltip, then a row with the
 * ally's side and the enemy's side. The points are capture_point_progress controls given constant
 * values instead of live data, and take their colours, font and base size from S.CAPTURE_MARKER.
 * The page is registered under CAPTURE_POINT_KEY.
 */
#include "client_ext/ui/battle/game_mode_overlay/capture_point.hpp"

#include <string>

#include "client_ext/ui/battle/capture_point_progress.hpp"
#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

namespace {

// Enlarges the square only: the letter and the word below it keep the marker's font as it is.
constexpr double kPointScale = 1.3;

// A full capture point square with its letter, and under it the word the battle's label would
// show for it (attack for a neutral or an enemy point, defend for the player's own).
Node point(std::string_view letter, std::string_view state, std::string_view subscript) {
  // The state picks the colour: "variant1" is given the ally colour and "variant2" the enemy
  // colour. The node's name is the letter in lower case, so "B" gives 'B' - 'A' + 'a' = 'b' and
  // "point_b"; `letter` must therefore be a non-empty capital from A to Z. The word hangs 20
  // points below the square through its negative bottom offset, and as the square's size is fixed,
  // the layouts around it do not count the word.
  const auto& m = S.CAPTURE_MARKER;
  return capture_point_progress(
      {{"progress", 1.0},
       {"state", std::string(state)},
       {"variant1_color", m.CAPTURE_POINT_ALLY_COLOR},
       {"variant2_color", m.CAPTURE_POINT_ENEMY_COLOR},
       {"background_color", m.CAPTURE_POINT_BACKGROUND_COLOR},
       {"background_contour_color", m.CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR},
       {"contour_sprite", "/client_ext/sprites/battle/circle.sprite"},
       {"label_text", std::string(letter)},
       {"label_font", m.CAPTURE_POINT_FONT},
       {"show_icon", false},
       {"show_label", true}})({
      {"name", "point_" + std::string(1, static_cast<char>(letter[0] - 'A' + 'a'))},
      Colorize({{"color", COLOR.WHITE}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      Size({{"fixed", kPointScale * m.CAPTURE_POINT_SIZE}}),
      text({{"text", tr(std::string(subscript))},
            {"font", m.CAPTURE_POINT_FONT},
            {"use_fastpath", true},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "subscript"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"bottom", -20}}),
      }),
  });
}

// The caller's order decides where the tooltip goes. The ally's side passes it first and the
// enemy's side last, so both tooltips lie outside and the two points face each other across the
// gap.
Node side(std::string_view name, Node first, Node second) {
  return hbox({{"static_spacing", 15}})({
      {"name", name},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      std::move(first),
      std::move(second),
  });
}

}  // namespace

// Sizes come from the children and the page is centred as a whole, so a wider tooltip on one side
// shifts both points sideways. The gaps are 15 between a point and its tooltip, and 150 between
// the sides.
Node capture_point_page() {
  return vbox({{"static_spacing", 40}})({
      {"name", "capture_point"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"center", 0}}),
      vbox({{"static_spacing", 10}})({
          {"name", "neutral"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          game_mode_tooltips.tooltip_bottom(
              {{"text", tr("game_mode_capture_point_neutral_description")}})({
              Anchor({{"hcenter", 0}}),
          }),
          point("A", "neutral", "capture_point_attack")({Anchor({{"hcenter", 0}})}),
      }),
      hbox({{"static_spacing", 150}})({
          {"name", "sides"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"hcenter", 0}}),
          side("ally_side",
               game_mode_tooltips.tooltip_left(
                   {{"text", tr("game_mode_capture_point_ally_description")}})({
                   Anchor({{"vcenter", -10}}),
               }),
               point("B", "variant1", "capture_point_defend")),
          side("enemy_side", point("C", "variant2", "capture_point_attack"),
               game_mode_tooltips.tooltip_right(
                   {{"text", tr("game_mode_capture_point_enemy_description")}})({
                   Anchor({{"vcenter", -10}}),
               })),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CAPTURE_POINT_KEY, &capture_point_page};
}

}  // namespace ui::battle::game_mode_overlay

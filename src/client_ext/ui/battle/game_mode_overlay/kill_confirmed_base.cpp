/*
 * Lays out the kill confirmed page as a column, centred vertically: a row with the two tokens
 * between their pointers, and below it the wrapped description over the full width. The pages that
 * use it differ in the `description` they pass, while the token labels are fixed here.
 */
#include "client_ext/ui/battle/game_mode_overlay/kill_confirmed_base.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::game_mode_overlay {

// The left pointer comes first and the right one last, so their lines run outwards, away from the
// tokens. A tooltip counts only its tip in the row's width, so labels of unequal length do not
// push the tokens off centre.
Node kill_confirmed(const Record& props, const Site& site) {
  TraceScope frame(site);
  return vbox({{"static_spacing", 50}})({
      {"name", "kill_confirmed"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"vcenter", 0}}),
      hbox({{"static_spacing", 50}})({
          {"name", "tokens"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"hcenter", 0}}),
          game_mode_tooltips.tooltip_left(
              {{"text", tr("game_mode_kill_confirmed_ally_token_description")}})({
              Anchor({{"vcenter", 0}}),
          }),
          picture("token-blue.sprite", "ally_token"),
          picture("token-red.sprite", "enemy_token"),
          game_mode_tooltips.tooltip_right(
              {{"text", tr("game_mode_kill_confirmed_enemy_token_description")}})({
              Anchor({{"vcenter", 0}}),
          }),
      }),
      text({{"text", props["description"]},
            {"font", fonts.REGULAR_BATTLE},
            {"material_path", MATERIALS.TEXTURE},
            {"word_wrap", true},
            {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
          {"name", "description"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui::battle::game_mode_overlay

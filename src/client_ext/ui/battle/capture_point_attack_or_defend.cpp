/*
 * Builds one text label whose wording is a bound expression, so it follows the point's owner
 * instead of being fixed when the node is built.
 */
#include "client_ext/ui/battle/capture_point_attack_or_defend.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

Node capture_point_attack_or_defend(const Record&, const Site& site) {
  TraceScope frame(site);
  // Defend needs both conditions: a point whose owner is NONE reads as attack whatever
  // `is_player_team_owned` says.
  return text({{"text", bind("if item.actual_owner_team_id != TeamIdConstantsUI.NONE && "
                             "item.is_player_team_owned then tr(\"capture_point_defend\") "
                             "else tr(\"capture_point_attack\")")},
               {"font", S.CAPTURE_MARKER.CAPTURE_POINT_FONT},
               {"color", COLOR.WHITE},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "attack_or_defend"},
  });
}

}  // namespace ui::battle
